#include "lumetric/EventReporter/Emission.h"
#include "lumetric/EventReporter/EventReporter+Engage.h"
#include "lumetric/Events/Library/GetStartedActionEvent.h"

namespace lumetric {

void EngageEmits::emitGetStartedActionEvent(const LMTracker& tracker,
                                            BridgedGetStartedActionType type) {
  emit<GetStartedActionEvent>(
      tracker, [=](Emission& event) { event.push(GetStartedActionData{nativeValue(type)}); });
}

}  // namespace lumetric
