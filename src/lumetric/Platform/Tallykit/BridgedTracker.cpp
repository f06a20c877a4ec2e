/*
 * Lets events and records whose types are known only at run time use the same `Tracker` as native
 * ones. An event is wrapped in a `RawEventType` and a record in a `RawRecord`, which own the names
 * that the tracker's side merely refers to, and the wrapper is then passed to the matching tracker
 * operation.
 */
#include "lumetric/Platform/Tallykit/BridgedTracker.h"

#include <vector>

namespace lumetric::tallykit {
namespace {

/// Owns the texts that a raw event's description points into.
class RawEventType {
 public:
  explicit RawEventType(BridgedRawEvent event) : event_(std::move(event)) {
    // The caller decides only whether "timedData" is required; if the event does not list it, it
    // is optional.
    const auto timed = event_.properties.find("timedData");
    const Requirement timedRequirement =
        timed == event_.properties.end() ? Requirement::optional : timed->second.requirement;

    for (const auto& [key, property] : event_.properties) {
      // These two are added after the loop instead, with fixed record types, whatever `dataName`
      // the caller gave. Properties "tabData", "eventData" and "pageData" thus come out as
      // "pageData", "tabData", "eventData", "timedData", since the map is sorted by key.
      if (key != "eventData" && key != "timedData") {
        properties_.push_back({key, property.dataName, property.requirement});
      }
    }
    properties_.push_back({"eventData", coding::typeName<EventData>, Requirement::required});
    properties_.push_back({"timedData", coding::typeName<TimedData>, timedRequirement});
    // Filled in last, when `properties_` is complete and will not grow or move again.
    description_ = {.name = event_.name, .properties = properties_, .isRaw = true};
  }

  static AnyEventType describe(BridgedRawEvent event) {
    // The object is built in place on the heap because its description points into its own
    // members, which a copy would not follow. The owner travels with the pointer and keeps those
    // texts alive.
    const auto owner = std::make_shared<const RawEventType>(std::move(event));
    return {owner, &owner->description_};
  }

 private:
  const BridgedRawEvent event_;
  std::vector<PropertyDescription> properties_;
  EventDescription description_;
};

// `AnyRecord` keeps only a view of the type name, so `name_` must stay unchanged for as long as
// this content lives.
class RawRecord final : public AnyRecord::Content {
 public:
  explicit RawRecord(BridgedRawDataEvent data)
      : name_(std::move(data.name)), values_(std::move(data.dictionary)) {}

  std::string_view typeName() const override { return name_; }
  void encode(coding::JSONWriter& writer) const override { writer.value(values_); }
  bool isRaw() const override { return true; }

 private:
  const std::string name_;
  const Value values_;
};

}  // namespace

void BridgedTracker::timeRawEvent(BridgedRawEvent event) const {
  tracker_.time(RawEventType::describe(std::move(event)), /*submitAndRestartWithSession=*/false);
}

void BridgedTracker::timeRawEvent(BridgedRawEvent event, Date startTime) const {
  tracker_.explicitTime(RawEventType::describe(std::move(event)), startTime);
}

void BridgedTracker::submitRawEvent(BridgedRawEvent event, bool onlyIfTimed) const {
  tracker_.submit(RawEventType::describe(std::move(event)), onlyIfTimed);
}

void BridgedTracker::explicitSubmitRawEvent(BridgedRawEvent event, Date submitTime) const {
  tracker_.explicitSubmit(RawEventType::describe(std::move(event)), submitTime);
}

void BridgedTracker::pushDataEvent(BridgedRawDataEvent data,
                                   BridgedDataEventTraits traits,
                                   SourceLocation location) const {
  tracker_.push(AnyRecord(std::make_shared<const RawRecord>(std::move(data))), traits, location);
}

void BridgedTracker::popDataEventByName(std::string_view name) const {
  tracker_.pop(name);
}

}  // namespace lumetric::tallykit
