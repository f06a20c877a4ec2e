#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string>

namespace lumetric {

/// The build of the host that is running. Part of every session's context.
struct AppData {
  std::string appVersion;
  std::int64_t appBundleVersion;  ///< `appBuildNumber` as an integer; 0 if it is not one.
  std::string jsAppVersion;
  std::string appBuildNumber;
};

}  // namespace lumetric
