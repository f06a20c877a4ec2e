#include "lumetric/Platform/Tallykit/RecordStack.h"

#include <algorithm>

#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"

namespace lumetric::tallykit {
namespace {

constexpr std::size_t typicalCount = 8;

auto isOfType(std::string_view recordType) {
  return [=](const RecordStack::Entry& entry) { return entry.record.typeName() == recordType; };
}

}  // namespace

void RecordStack::push(AnyRecord record, DataEventTraits traits, SourceLocation location) {
  logPush(record.typeName(), traits, location);
  if (traits.unique) {
    std::erase_if(entries_, isOfType(record.typeName()));
  }
  entries_.reserve(typicalCount);
  entries_.push_back({std::move(record), traits.onlyOnce});
}

void RecordStack::pop(std::string_view recordType) {
  if (const Entry* entry = latest(recordType)) {
    entries_.erase(entries_.begin() + (entry - entries_.data()));
  }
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
