#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <map>
#include <string>

#include "lumetric/Platform/Base/Value.h"
#include "lumetric/Platform/Tallykit/Tracker.h"

namespace lumetric::tallykit {

struct BridgedRawEventProperty {
  std::string dataName;  ///< The name of the record, raw or native, that fills the property.
  Requirement requirement;
};

/// An event type that is known only at run time. Whatever its properties say, it carries
/// "eventData", and "timedData" when it was timed.
struct BridgedRawEvent {
  std::string name;
  SessionGroup sessionGroup;
  TimestampGranularity timestampGranularity;
  std::map<std::string, BridgedRawEventProperty> properties;
};

/// A record whose type is known only at run time.
struct BridgedRawDataEvent {
  std::string name;
  Dictionary dictionary;
};

using BridgedDataEventTraits = DataEventTraits;

/// A `Tracker`'s operations for raw events and records.
class BridgedTracker {
 public:
  explicit BridgedTracker(Tracker tracker) : tracker_(std::move(tracker)) {}

  [[nodiscard]] std::string name() const { return tracker_.name(); }

  void timeRawEvent(BridgedRawEvent event) const;
  void timeRawEvent(BridgedRawEvent event, Date startTime) const;
  void submitRawEvent(BridgedRawEvent event, bool onlyIfTimed = false) const;
  void explicitSubmitRawEvent(BridgedRawEvent event, Date submitTime) const;

  void pushDataEvent(BridgedRawDataEvent data,
                     BridgedDataEventTraits traits,
                     SourceLocation location) const;
  void popDataEventByName(std::string_view name) const;

 private:
  Tracker tracker_;
};

}  // namespace lumetric::tallykit
