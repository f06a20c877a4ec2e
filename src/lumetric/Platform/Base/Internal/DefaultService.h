#pragma once

#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Services.h"

// Files outside Internal/ instantiate these, and would otherwise export them.
#pragma GCC visibility push(hidden)

namespace lumetric::services {

/// The body of a service's `slot()`, for its source file.
template <class Service, class Default = Service>
Slot<Service>& slotWithDefault() {
  static Immortal<Slot<Service>> slot(make<Service, Default>);
  return *slot;
}

}  // namespace lumetric::services

#pragma GCC visibility pop
