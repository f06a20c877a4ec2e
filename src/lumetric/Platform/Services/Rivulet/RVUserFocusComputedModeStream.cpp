/*
 * Gives the slot a default whose history is empty, and reads the last focus event from whichever
 * service is installed, inside a shielded call.
 */
#include "lumetric/Platform/Services/Rivulet/RVUserFocusComputedModeStream.h"

#include "lumetric/Platform/Base/Internal/DefaultService.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric::rivulet {

services::Slot<RVUserFocusComputedModeStream>& RVUserFocusComputedModeStream::slot() {
  return services::slotWithDefault<RVUserFocusComputedModeStream>();
}

std::optional<FocusModeEvent> lastFocusModeEvent() {
  return shielded("the focus stream",
                  [] { return services::get<RVUserFocusComputedModeStream>()->last(); });
}

}  // namespace lumetric::rivulet
