#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lumetric/Platform/Tallykit/EventDescription.h"
#include "lumetric/Platform/Tallykit/RecordStack.h"

namespace lumetric::tallykit {

struct TrackerState;

/// The limit on an event's JSON, and on each record of a session.
inline constexpr std::size_t largestEventBytes = std::size_t{4} * 1024 * 1024;

/// The records that are filled on submission.
struct EventStamp {
  EventData eventData;
  std::optional<TimedData> timedData;  ///< Absent if the event was not timed.
};

/// Fills the properties of one event.
class EventBuilder {
 public:
  /// Finds the event's records.
  EventBuilder(const EventDescription& event,
               RecordStack& transaction,
               TrackerState& tracker,
               EventStamp stamp);

  /// The event's JSON. Throws a `CodingError` if a required record is missing, a value cannot be
  /// encoded or the event is too large.
  [[nodiscard]] std::string build(coding::JSONWriter& writer) const;

  /// Removes those that were found, however far `build` has come. It is the builder's last step.
  void removeOnlyOnceRecords();

 private:
  struct Source {
    RecordStack* stack;
    const RecordStack::Entry* entry;  // Null if no record of the type stands.
  };

  static Source find(std::string_view recordType, RecordStack& transaction, TrackerState& tracker);
  void writeTimedData(const PropertyDescription& property, coding::JSONWriter& writer) const;

  const EventDescription& event_;
  const EventStamp stamp_;
  std::vector<Source> sources_;  // One for each property.
};

}  // namespace lumetric::tallykit
