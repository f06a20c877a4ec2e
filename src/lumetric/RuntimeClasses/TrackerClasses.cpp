#include <algorithm>

#include "lumetric/Core/LMTracker.h"
#include "lumetric/RuntimeClasses/Arguments.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {
namespace {

// A script can pass anything, and is told nothing. Its call is refused unless it has a name that is
// a string and specifications that are dictionaries; a time that is not a date counts as none.

struct RawEvent {
  std::string name;
  PropertySpecifications properties;
};

template <class Kind>
const Kind& demand(const Value& value) {
  if (!value.as<Kind>()) {
    throw runtime::Refusal{runtime::Status::wrongArgumentKind};
  }
  return *value.as<Kind>();
}

RawEvent rawEvent(const Value& name, const Value& properties) {
  RawEvent event{demand<std::string>(name), {}};
  for (const auto& [key, specification] : demand<Dictionary>(properties)) {
    event.properties.emplace(key, demand<Dictionary>(specification));
  }
  return event;
}

std::optional<Date> dateIn(const Value& value) {
  return value.as<Date>() ? std::optional(*value.as<Date>()) : std::nullopt;
}

void timeRawEvent(LMTracker& tracker, const Value& name, const Value& specs, const Value& start) {
  const RawEvent event = rawEvent(name, specs);
  tracker.timeRawEvent(event.name, event.properties, dateIn(start));
}

void submitEndTime(LMTracker& tracker, const Value& name, const Value& specs, const Value& end) {
  const RawEvent event = rawEvent(name, specs);
  tracker.submitRawEvent(event.name, event.properties, dateIn(end));
}

void submitOnlyIfTimed(LMTracker& tracker,
                       const Value& name,
                       const Value& specs,
                       std::optional<bool> onlyIfTimed) {
  const RawEvent event = rawEvent(name, specs);
  tracker.submitRawEvent(event.name, event.properties, onlyIfTimed.value_or(false));
}

void submitRawEvent(LMTracker& tracker, const Value& name, const Value& specs) {
  submitEndTime(tracker, name, specs, nullptr);
}

void pushRawData(LMTracker& tracker,
                 const std::optional<std::string>& name,
                 const Dictionary& data,
                 const Array& traitValues) {
  const auto lists = [&](const Value& trait) {
    return std::find(traitValues.begin(), traitValues.end(), trait) != traitValues.end();
  };
  tallykit::DataEventTraits traits;
  traits.onlyOnce = lists("onlyOnce");
  traits.unique = lists("unique");
  tracker.pushRawDataEvent(*required(name), data, traits, SourceLocation::named("JavaScript", 0));
}

void popRawData(LMTracker& tracker, const std::optional<std::string>& name) {
  tracker.popRawDataEvent(*required(name));
}

}  // namespace

void registerTrackerClasses(runtime::Registry& registry) {
  using Delegate = TrackerSessionOperationDelegate;
  registry.add<Delegate>("LMTrackerSessionOperationDelegate")
      .method("sessionStartTime", &Delegate::sessionStartTime)
      .method("contentPrivateIDForContentID:", &Delegate::contentPrivateID)
      .method("contentUserIDForContentID:", &Delegate::contentUserID)
      .method("performAfterPrivateDataFetched:", &Delegate::performAfterPrivateDataFetched)
      .method("newSessionAssertion", &Delegate::newSessionAssertion)
      .method("newSessionExtendingAssertion", &Delegate::newSessionExtendingAssertion);

  registry.add<LMTracker>("LMTracker")
      .method("chainWithName:", &LMTracker::chain)
      .method("onSessionChangeWithBlock:", &LMTracker::onSessionChange)
      .method("name", &LMTracker::name)
      .method("optedIn", &LMTracker::optedIn)
      .method("path", &LMTracker::path)
      .method("timeRawEvent:::", timeRawEvent)
      .method("submitRawEvent::", submitRawEvent)
      .method("submitRawEventEndTime:::", submitEndTime)
      .method("submitRawEventOnlyIfTimed:::", submitOnlyIfTimed)
      .method("pushRawDataEventWithNameData:::", pushRawData)
      .method("popRawDataEventWithName:", popRawData);
  registry.adopt("LMTracker", "LMTrackerSessionOperationDelegate");

  registry.addScriptExport("LMTrackerJS",
                           "LMTracker",
                           {"name",
                            "optedIn",
                            "path",
                            "timeRawEvent:::",
                            "submitRawEvent::",
                            "submitRawEventEndTime:::",
                            "submitRawEventOnlyIfTimed:::",
                            "pushRawDataEventWithNameData:::",
                            "popRawDataEventWithName:"});
}

}  // namespace lumetric
