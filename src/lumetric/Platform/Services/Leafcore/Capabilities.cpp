/*
 * Answers whether this is an internal build by asking the installed service in a shielded call;
 * the slot's default is the base class, which says no.
 */
#include "lumetric/Platform/Services/Leafcore/Capabilities.h"

#include "lumetric/Platform/Base/Internal/DefaultService.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric::leafcore {

services::Slot<Capabilities>& Capabilities::slot() {
  return services::slotWithDefault<Capabilities>();
}

bool isInternalBuild() {
  return shielded("the capabilities",
                  [] { return services::get<Capabilities>()->isInternalBuild(); });
}

}  // namespace lumetric::leafcore
