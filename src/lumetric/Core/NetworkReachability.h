#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>

#include "lumetric/Platform/Coding/Cases.h"
#include "lumetric/Platform/Services/Network/Reachability.h"

namespace lumetric {

/// How the device reaches the network. Any route that is not cellular counts as Wi-Fi.
enum class NetworkReachabilityStatus { notReachable, reachableViaWiFi, reachableViaWWAN };

/// A probe of the device's default route.
class NetworkReachability {
 public:
  /// Read anew each time, on the caller's thread.
  [[nodiscard]] NetworkReachabilityStatus status() const;

 private:
  const std::shared_ptr<Reachability> reachability_ = services::get<Reachability>();
};

}  // namespace lumetric
