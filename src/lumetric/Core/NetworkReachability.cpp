#include "lumetric/Core/NetworkReachability.h"

#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {

NetworkReachabilityStatus NetworkReachability::status() const {
  const Reachability::Flags flags =
      shielded("the reachability service", [this] { return reachability_->flags(); });
  const auto hasAny = [flags](Reachability::Flags wanted) { return (flags & wanted) != 0; };

  if (!hasAny(Reachability::reachable)) {
    return NetworkReachabilityStatus::notReachable;
  }
  if (hasAny(Reachability::cellular)) {
    return NetworkReachabilityStatus::reachableViaWWAN;
  }
  const bool connectsByItself =
      hasAny(Reachability::connectionOnTraffic | Reachability::connectionOnDemand) &&
      !hasAny(Reachability::interventionRequired);
  return !hasAny(Reachability::connectionRequired) || connectsByItself
             ? NetworkReachabilityStatus::reachableViaWiFi
             : NetworkReachabilityStatus::notReachable;
}

}  // namespace lumetric
