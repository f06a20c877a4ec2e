#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Platform/Base/Services.h"

namespace lumetric {

/// The hardware and its operating system.
struct DeviceInfo {
  std::string model;
  std::string systemName;
  std::string systemVersion;
  std::optional<std::string> osBundleVersion = {};  ///< The operating system's build.
};

/// Service: the device. As it stands, it gives the machine, system name, release and version of
/// uname(2).
class Device {
 public:
  virtual ~Device() = default;

  /// Asked on a thread of the library.
  [[nodiscard]] virtual DeviceInfo info() const;

  static services::Slot<Device>& slot();
};

/// The present answer of the `Device` service.
[[nodiscard]] DeviceInfo currentDevice();

}  // namespace lumetric
