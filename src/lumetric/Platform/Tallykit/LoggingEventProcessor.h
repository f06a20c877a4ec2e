#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Platform/Tallykit/EventProcessor.h"

namespace lumetric::tallykit {

enum class LogFormat { compactJSON, prettyPrintedJSON };

/// Logs each event at debug level, under the category "Tallykit.Events". As everywhere in the log,
/// texts are withheld: keys, numbers and Booleans are shown. Of a raw event nothing is.
class LoggingEventProcessor final : public EventProcessorType {
 public:
  LoggingEventProcessor(LogFormat logFormat, std::string subsystem);

  void process(const ProcessEvent& event) override;

 private:
  const LogFormat format_;
  const std::string subsystem_;
};

}  // namespace lumetric::tallykit
