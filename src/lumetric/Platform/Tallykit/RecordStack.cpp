/*
 * Keeps a tracker's or transaction's pushed records in one vector, oldest first, with all types
 * mixed. Pushing appends, while lookup searches from the back, so the newest push of a type hides
 * the older ones until it is removed. Popping and taking both end in the same erase by position.
 */
#include "lumetric/Platform/Tallykit/RecordStack.h"

#include <algorithm>
#include <cctype>

#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"

namespace lumetric::tallykit {
namespace {

constexpr std::size_t typicalCount = 8;

auto isOfType(std::string_view recordType) {
  // This captures a view, not a copy, so the name's text must outlive the predicate.
  return [=](const RecordStack::Entry& entry) { return entry.record.typeName() == recordType; };
}

/// A script's name for its record is shown only if it looks like a declared one.
std::string_view nameInLog(const AnyRecord& record) {
  const std::string_view name = record.typeName();
  const auto isLetter = [](unsigned char each) { return std::isalpha(each) != 0; };
  // A raw record named "CartData" is logged by name, but "Cart2Data" is withheld because of its
  // digit.
  const bool isShown =
      !record.isRaw() || (name.ends_with("Data") && std::ranges::all_of(name, isLetter));
  return isShown ? name : Log::withheld;
}

}  // namespace

void RecordStack::push(AnyRecord record,
                       DataEventTraits traits,
                       SourceLocation location,
                       TakenFlag isTaken) {
  logPush(nameInLog(record), traits, location);
  if (traits.unique) {
    std::erase_if(entries_, isOfType(record.typeName()));
  }
  if (!isTaken || !*isTaken) {
    entries_.reserve(typicalCount);
    entries_.push_back({std::move(record), traits.onlyOnce, std::move(isTaken)});
  }
}

void RecordStack::pop(std::string_view recordType) {
  if (const Entry* entry = latest(recordType)) {
    remove(*entry);
  }
}

void RecordStack::take(const Entry& entry) {
  // The flag must be set before the removal, because `entry` refers into the vector and no longer
  // names this element once it is erased.
  if (entry.isTaken) {
    *entry.isTaken = true;
  }
  remove(entry);
}

void RecordStack::remove(const Entry& entry) {
  // The position comes from the entry's address, so `entry` must be an element of `entries_`,
  // never a copy.
  entries_.erase(entries_.begin() + (&entry - entries_.data()));
}

const RecordStack::Entry* RecordStack::latest(std::string_view recordType) const {
  const auto found = std::find_if(entries_.rbegin(), entries_.rend(), isOfType(recordType));
  return found == entries_.rend() ? nullptr : &*found;
}

void logPush(std::string_view name, DataEventTraits traits, SourceLocation location) {
  if (Log::isEnabled(LogLevel::debug)) {
    tallykitLog.debug("Pushed %s%s%s from %s:%d",
                      Public{name},
                      Public{traits.onlyOnce ? " onlyOnce" : ""},
                      Public{traits.unique ? " unique" : ""},
                      Public{location.file()},
                      location.line());
  }
}

}  // namespace lumetric::tallykit
