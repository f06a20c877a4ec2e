/*
 * Obtains the slot from `slotWithDefault`, instantiated for `Application` itself, not a subclass.
 */
#include "lumetric/Platform/UI/Application.h"

#include "lumetric/Platform/Base/Internal/DefaultService.h"

namespace lumetric::ui {

services::Slot<Application>& Application::slot() {
  return services::slotWithDefault<Application>();
}

}  // namespace lumetric::ui
