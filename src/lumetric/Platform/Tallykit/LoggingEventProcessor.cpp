/*
 * Writes each event to the debug log, and returns before the costly redaction when that level is
 * off.
 */
#include "lumetric/Platform/Tallykit/LoggingEventProcessor.h"

#include <utility>

#include "lumetric/Platform/Base/Log.h"
#include "lumetric/Platform/Coding/Internal/RedactJSON.h"

namespace lumetric::tallykit {

LoggingEventProcessor::LoggingEventProcessor(LogFormat logFormat, std::string subsystem)
    : format_(logFormat), subsystem_(std::move(subsystem)) {}

void LoggingEventProcessor::process(const ProcessEvent& event) {
  if (!Log::isEnabled(LogLevel::debug)) {
    return;
  }
  const Log log("Tallykit.Events", subsystem_);
  if (event.isRaw) {
    // Without Public, both texts are withheld from the log.
    log.debug("%s %s", event.name, event.json);
    return;
  }
  const bool pretty = format_ == LogFormat::prettyPrintedJSON;
  const std::string shown = coding::redactJSON(event.json, Log::withheld, pretty);
  // The texts in the JSON have been replaced by now, so the rest can be shown as Public.
  log.debug("%s %s", Public{event.name}, Public{shown});
}

}  // namespace lumetric::tallykit
