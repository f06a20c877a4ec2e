#include "lumetric/Platform/Tallykit/Internal/EventBuilder.h"

#include <algorithm>

#include "lumetric/Platform/Tallykit/Internal/TrackerState.h"

namespace lumetric::tallykit {

std::string EventBuilder::build(const EventDescription& event, coding::JSONWriter& writer) {
  carriedOnce_.reserve(event.properties.size());
  writer.clear();
  writer.beginObject();
  for (const PropertyDescription& property : event.properties) {
    if (property.recordType == coding::typeName<EventData>) {
      writer.key(property.key);
      coding::encode(writer, stamp_.eventData);
    } else if (property.recordType == coding::typeName<TimedData>) {
      writeTimedData(property, writer);
    } else {
      writeRecord(property, writer);
    }
  }
  writer.endObject();
  return std::string(writer.text());
}

void EventBuilder::removeOnlyOnceRecords() {
  for (const auto& [stack, recordType] : carriedOnce_) {
    stack->pop(recordType);
  }
}

void EventBuilder::writeTimedData(const PropertyDescription& property,
                                  coding::JSONWriter& writer) const {
  if (stamp_.timedData || property.requirement == Requirement::required) {
    const TimedData untimed{.startTime = stamp_.eventData.timestamp, .duration = 0};
    writer.key(property.key);
    coding::encode(writer, stamp_.timedData.value_or(untimed));
  }
}

void EventBuilder::writeRecord(const PropertyDescription& property, coding::JSONWriter& writer) {
  const Source source = find(property.recordType);
  if (source.entry == nullptr) {
    if (property.requirement == Requirement::required) {
      throw CodingError(CodingError::Kind::valueNotFound,
                        std::string(property.key),
                        "no " + std::string(property.recordType) + " was pushed");
    }
    return;
  }

  writer.key(property.key);
  source.entry->record.encode(writer);

  // A raw event may carry one record under two keys, and it must leave only once.
  const std::pair carried(source.stack, property.recordType);
  if (source.entry->onlyOnce &&
      std::count(carriedOnce_.begin(), carriedOnce_.end(), carried) == 0) {
    carriedOnce_.push_back(carried);
  }
}

EventBuilder::Source EventBuilder::find(std::string_view recordType) const {
  Source source{&transaction_, transaction_.latest(recordType)};
  for (TrackerState* each = &tracker_; each && !source.entry; each = each->parent.get()) {
    source = {&each->records, each->records.latest(recordType)};
  }
  return source;
}

}  // namespace lumetric::tallykit
