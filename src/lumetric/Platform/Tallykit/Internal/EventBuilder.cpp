/*
 * Finds a record for each property of an event, writes them as one JSON object and then takes the
 * once-only records off their stacks. The constructor does the whole lookup, so that building and
 * removal work on the same entries. Those are held as plain pointers into the stacks, which must
 * therefore stay unchanged from construction until the removal.
 */
#include "lumetric/Platform/Tallykit/Internal/EventBuilder.h"

#include <algorithm>

#include "lumetric/Platform/Base/Log.h"
#include "lumetric/Platform/Tallykit/Internal/TrackerState.h"

namespace lumetric::tallykit {
namespace {

void writeRecord(const PropertyDescription& property,
                 const RecordStack::Entry* entry,
                 bool isRawEvent,
                 coding::JSONWriter& writer) {
  // A missing optional record leaves its key out altogether, rather than writing a null.
  if (entry == nullptr) {
    if (property.requirement == Requirement::required) {
      // In a raw event even the record type is a script's text, so the message must not show it.
      const std::string type(isRawEvent ? Log::withheld : property.recordType);
      throw CodingError(CodingError::Kind::valueNotFound,
                        std::string(property.key),
                        "no " + type + " was pushed");
    }
    return;
  }

  writer.key(property.key);
  try {
    entry->record.encode(writer);
  } catch (const CodingError& error) {
    if (!entry->record.isRaw()) {
      throw;
    }
    // The error's path has a script's keys, which are not for the log.
    throw CodingError(error.kind(), std::string(property.key), error.detail());
  }
}

}  // namespace

EventBuilder::EventBuilder(const EventDescription& event,
                           RecordStack& transaction,
                           TrackerState& tracker,
                           EventStamp stamp)
    : event_(event), stamp_(std::move(stamp)) {
  sources_.reserve(event.properties.size());
  for (const PropertyDescription& property : event.properties) {
    sources_.push_back(find(property.recordType, transaction, tracker));
  }
}

std::string EventBuilder::build(coding::JSONWriter& writer) const {
  // The name counts as it is sent, with its escapes.
  writer.clear();
  // Written only to be measured: a"b has three characters but counts as six bytes, with two quotes
  // and a backslash.
  writer.string(event_.name);
  const std::size_t nameBytes = writer.text().size();

  writer.clear();
  writer.beginObject();
  for (std::size_t index = 0; index < sources_.size(); ++index) {
    const PropertyDescription& property = event_.properties[index];
    // These two types are filled from the stamp, whatever the lookup found for them on the stacks.
    if (property.recordType == coding::typeName<EventData>) {
      writer.key(property.key);
      coding::encode(writer, stamp_.eventData);
    } else if (property.recordType == coding::typeName<TimedData>) {
      writeTimedData(property, writer);
    } else {
      writeRecord(property, sources_[index].entry, event_.isRaw, writer);
    }
  }
  writer.endObject();
  // The limit is on the sum, and a sum of exactly 4194304 bytes still passes.
  if (nameBytes + writer.text().size() > largestEventBytes) {
    writer.fail("with its name the event is too large");
  }
  return std::string(writer.text());
}

void EventBuilder::removeOnlyOnceRecords() {
  // From here on sources_ no longer lines up with the event's properties, so build must not run
  // again.
  std::erase_if(sources_, [](Source each) { return !each.entry || !each.entry->onlyOnce; });

  // A raw event may carry one record under two keys, and it must leave only once. Going backwards
  // through each stack leaves the entries that are still to be removed in their places.
  std::ranges::sort(sources_, std::ranges::greater(), &Source::entry);
  // Sorting has put equal entries side by side, so comparing with the previous one is enough:
  // entries at 30, 30 and 10 lead to two removals, 30 and then 10.
  const RecordStack::Entry* removed = nullptr;
  for (const auto& [stack, entry] : sources_) {
    if (std::exchange(removed, entry) != entry) {
      stack->take(*entry);
    }
  }
}

EventBuilder::Source EventBuilder::find(std::string_view recordType,
                                        RecordStack& transaction,
                                        TrackerState& tracker) {
  // The nearest record wins: the transaction's, then the tracker's, then that of each parent in
  // turn. If none has one, the entry stays null.
  Source source{&transaction, transaction.latest(recordType)};
  for (TrackerState* each = &tracker; each && !source.entry; each = each->parent.get()) {
    source = {&each->records, each->records.latest(recordType)};
  }
  return source;
}

void EventBuilder::writeTimedData(const PropertyDescription& property,
                                  coding::JSONWriter& writer) const {
  if (stamp_.timedData || property.requirement == Requirement::required) {
    // An untimed event that requires this record gets a zero duration, starting at its own
    // timestamp.
    const TimedData untimed{.startTime = stamp_.eventData.timestamp, .duration = 0};
    writer.key(property.key);
    coding::encode(writer, stamp_.timedData.value_or(untimed));
  }
}

}  // namespace lumetric::tallykit
