#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Records/Session/OsInstallVariant.h"

namespace lumetric {

/// The hardware and the operating system. Part of every session's context.
struct DeviceData {
  std::string deviceModel;
  std::string devicePlatform;  ///< The operating system's name.
  OsInstallVariant osInstallVariant;
  std::string osVersion;
  std::string osBundleVersion;  ///< The operating system's build.
};

}  // namespace lumetric
