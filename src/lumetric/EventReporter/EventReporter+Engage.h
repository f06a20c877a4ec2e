#pragma once

#include "lumetric/Bridge/Library/BridgedGetStartedActionType.h"
#include "lumetric/EventReporter/EventReporterBase.h"

namespace lumetric {

/// The operations of `EventReporter` for what the user engages with.
class EngageEmits : public virtual EventReporterBase {
 public:
  /// Reports the user's choice on the get-started screen.
  void emitGetStartedActionEvent(const LMTracker& tracker, BridgedGetStartedActionType type);
};

}  // namespace lumetric
