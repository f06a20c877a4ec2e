#pragma once

#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Services.h"

namespace lumetric::services {

/// The body of a service's `slot()`, for its source file.
template <class Service, class Default = Service>
Slot<Service>& slotWithDefault() {
  static Immortal<Slot<Service>> slot(make<Service, Default>);
  return *slot;
}

}  // namespace lumetric::services
