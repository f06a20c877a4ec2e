#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lumetric/Platform/Tallykit/EventDescription.h"
#include "lumetric/Platform/Tallykit/RecordStack.h"

namespace lumetric::tallykit {

struct TrackerState;

/// The records that are filled on submission.
struct EventStamp {
  EventData eventData;
  std::optional<TimedData> timedData;  ///< Absent if the event was not timed.
};

/// Fills the properties of one event.
class EventBuilder {
 public:
  EventBuilder(RecordStack& transaction, TrackerState& tracker, EventStamp stamp)
      : transaction_(transaction), tracker_(tracker), stamp_(std::move(stamp)) {}

  /// The event's JSON. Throws a `CodingError` if a required record is missing or a value cannot be
  /// encoded.
  std::string build(const EventDescription& event, coding::JSONWriter& writer);

  /// Called once the event is certain to go out.
  void removeOnlyOnceRecords();

 private:
  struct Source {
    RecordStack* stack;
    const RecordStack::Entry* entry;
  };

  void writeTimedData(const PropertyDescription& property, coding::JSONWriter& writer) const;
  void writeRecord(const PropertyDescription& property, coding::JSONWriter& writer);
  [[nodiscard]] Source find(std::string_view recordType) const;

  RecordStack& transaction_;
  TrackerState& tracker_;
  const EventStamp stamp_;
  std::vector<std::pair<RecordStack*, std::string_view>> carriedOnce_;
};

}  // namespace lumetric::tallykit
