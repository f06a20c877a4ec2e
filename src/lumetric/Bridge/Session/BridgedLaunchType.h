#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Session/LaunchType.h"

namespace lumetric {

/// The integer codes of `LaunchType`.
enum class BridgedLaunchType : std::int64_t { unknown, cold, warm };
LUMETRIC_MIRRORS(BridgedLaunchType, LaunchType);

}  // namespace lumetric
