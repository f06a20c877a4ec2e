#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <filesystem>
#include <utility>

#include "lumetric/Platform/Base/Services.h"

namespace lumetric {

/// Service: the device's default route. The default is a `RoutingTableReachability`.
class Reachability {
 public:
  using Flags = std::uint32_t;

  static constexpr Flags reachable = 1U << 1;
  static constexpr Flags connectionRequired = 1U << 2;    ///< The route has to be brought up,
  static constexpr Flags connectionOnTraffic = 1U << 3;   ///< which any traffic does,
  static constexpr Flags interventionRequired = 1U << 4;  ///< or the user has to do,
  static constexpr Flags connectionOnDemand = 1U << 5;    ///< or opening a connection does.
  static constexpr Flags cellular = 1U << 18;

  virtual ~Reachability() = default;

  /// All clear if they cannot be read. Any thread may ask.
  [[nodiscard]] virtual Flags flags() const = 0;

  static services::Slot<Reachability>& slot();
};

/// Looks for the preferred default route, of IPv4 or else of IPv6, in the kernel's tables; it sends
/// nothing. The route is cellular if its interface is named as a modem's is.
class RoutingTableReachability final : public Reachability {
 public:
  explicit RoutingTableReachability(std::filesystem::path tables = "/proc/net")
      : tables_(std::move(tables)) {}

  [[nodiscard]] Flags flags() const override;

 private:
  const std::filesystem::path tables_;
};

}  // namespace lumetric
