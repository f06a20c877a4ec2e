#include "lumetric/Core/Logger.h"

namespace lumetric {

const Logger& Logger::analyticsController() {
  static constexpr Logger logger("Lumetric.AnalyticsController");
  return logger;
}

const Logger& Logger::appManager() {
  static constexpr Logger logger("Lumetric.AppManager");
  return logger;
}

const Logger& Logger::debugEventProcessor() {
  static constexpr Logger logger("Lumetric.DebugEventProcessor");
  return logger;
}

const Logger& Logger::eventReporter() {
  static constexpr Logger logger("Lumetric.EventReporter");
  return logger;
}

const Logger& Logger::eventViewModifier() {
  static constexpr Logger logger("Lumetric.EventViewModifier");
  return logger;
}

const Logger& Logger::hostingControllerVisibilityStateManager() {
  static constexpr Logger logger("Lumetric.HostingControllerVisibilityStateManager");
  return logger;
}

const Logger& Logger::utilities() {
  static constexpr Logger logger("Lumetric.Utilities");
  return logger;
}

}  // namespace lumetric
