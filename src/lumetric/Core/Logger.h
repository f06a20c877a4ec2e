#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/Log.h"

namespace lumetric {

/// The library's categories in the log. A host may write under them too.
class Logger : public Log {
 public:
  using Log::Log;

  static const Logger& analyticsController();
  static const Logger& appManager();
  static const Logger& debugEventProcessor();
  static const Logger& eventReporter();
  static const Logger& eventViewModifier();
  static const Logger& hostingControllerVisibilityStateManager();
  static const Logger& utilities();
};

}  // namespace lumetric
