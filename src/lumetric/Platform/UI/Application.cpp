#include "lumetric/Platform/UI/Application.h"

#include "lumetric/Platform/Base/Immortal.h"

namespace lumetric::ui {

services::Slot<Application>& Application::slot() {
  static Immortal<services::Slot<Application>> slot(services::make<Application, Application>);
  return *slot;
}

}  // namespace lumetric::ui
