/*
 * Reads the last focus mode event on the global queue and answers whether it started a mode.
 */
#include "lumetric/Core/LMDoNotDisturbHelper.h"

#include <utility>

#include "lumetric/Platform/Base/Internal/GlobalQueue.h"
#include "lumetric/Platform/Services/Rivulet/RVUserFocusComputedModeStream.h"

namespace lumetric {

void LMDoNotDisturbHelper::fetchCurrentState(std::function<void(bool isOn)> completion) {
  if (!completion) {
    return;
  }
  GlobalQueue::async([completion = std::move(completion)] {
    const std::optional<rivulet::FocusModeEvent> event = rivulet::lastFocusModeEvent();
    // No event, or one without a body, counts as off.
    completion(event && event->eventBody && event->eventBody->isStarting);
  });
}

}  // namespace lumetric
