/*
 * Turns loosely typed event descriptions into bridged events and forwards them to the tracker. The
 * timing and submitting methods share the conversion in `rawEvent` and choose the bridged call by
 * whether a date was given. Data events skip that conversion: their dictionary is pushed as it is,
 * and they are popped by name.
 */
#include "lumetric/Core/LMTracker.h"
#include "lumetric/Core/Logger.h"
#include "lumetric/Platform/Tallykit/BridgedTracker.h"

namespace lumetric {
namespace {

// A specification with the type "string" and required set to true gives the data name "string" and
// a required property. Only the value true counts as required; anything else, or no entry, makes
// the property optional. A missing type gives an empty data name instead of an error.
tallykit::BridgedRawEventProperty rawProperty(const Dictionary& specification) {
  const auto type = specification.find("type");
  const auto required = specification.find("required");
  const auto* dataName = type == specification.end() ? nullptr : type->second.as<std::string>();
  const bool isRequired = required != specification.end() && required->second == Value(true);
  return {dataName ? *dataName : "",
          isRequired ? tallykit::Requirement::required : tallykit::Requirement::optional};
}

tallykit::BridgedRawEvent rawEvent(const std::string& name,
                                   const PropertySpecifications& properties) {
  tallykit::BridgedRawEvent event{
      name, tallykit::SessionGroup::default_, tallykit::TimestampGranularity::jitter, {}};
  for (const auto& [key, specification] : properties) {
    event.properties.emplace(key, rawProperty(specification));
  }
  return event;
}

double milliseconds(Date date) {
  return static_cast<double>(millisecondsSince1970(date));
}

}  // namespace

void LMTracker::timeRawEvent(const std::string& name,
                             const PropertySpecifications& properties,
                             std::optional<Date> startTime) const {
  // Without a date the tracker's own overload is used, and the session start is not consulted.
  if (!startTime) {
    tkTracker_.bridgedTracker().timeRawEvent(rawEvent(name, properties));
    return;
  }

  const Logger& log = Logger::analyticsController();
  // A start before the session is moved to the session's own: with a session begun at 10:00, a
  // start of 9:58 becomes 10:00 and one of 10:02 stays. If no session start is known, the date is
  // used as given.
  if (const auto sessionStart = sessionStartTime(); sessionStart && *startTime < *sessionStart) {
    log.info("Analytics: Timing %s attempted to use a date earlier than the sessionStartTime.",
             name);
    startTime = sessionStart;
  }
  log.info("Analytics: Timing %s with startTime: %f", name, milliseconds(*startTime));
  tkTracker_.bridgedTracker().timeRawEvent(rawEvent(name, properties), *startTime);
}

void LMTracker::submitRawEvent(const std::string& name,
                               const PropertySpecifications& properties,
                               std::optional<Date> endTime) const {
  if (!endTime) {
    // The `bool` picks the other overload, not this one again.
    submitRawEvent(name, properties, /*onlyIfTimed=*/false);
    return;
  }
  Logger::analyticsController().info(
      "Analytics: Submitting %s with endTime: %f", name, milliseconds(*endTime));
  tkTracker_.bridgedTracker().explicitSubmitRawEvent(rawEvent(name, properties), *endTime);
}

void LMTracker::submitRawEvent(const std::string& name,
                               const PropertySpecifications& properties,
                               bool onlyIfTimed) const {
  tkTracker_.bridgedTracker().submitRawEvent(rawEvent(name, properties), onlyIfTimed);
}

void LMTracker::pushRawDataEvent(std::string name,
                                 Dictionary data,
                                 tallykit::DataEventTraits traits,
                                 SourceLocation location) const {
  tkTracker_.bridgedTracker().pushDataEvent({std::move(name), std::move(data)}, traits, location);
}

void LMTracker::popRawDataEvent(const std::string& name) const {
  tkTracker_.bridgedTracker().popDataEventByName(name);
}

}  // namespace lumetric
