/*
 * Passes an orientation as 0, 1 or 2; `nativeValue` reads 2 as `landscape`, but 3 or -1 as
 * `unknown`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/DeviceOrientation.h"

namespace lumetric {

/// The integer codes of `DeviceOrientation`.
enum class BridgedDeviceOrientation : std::int64_t { unknown, portrait, landscape };
LUMETRIC_MIRRORS(BridgedDeviceOrientation, DeviceOrientation);

}  // namespace lumetric
