#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Library/DisplayType.h"

namespace lumetric {

/// The integer codes of `DisplayType`.
enum class BridgedDisplayType : std::int64_t { unknown, grid, list };
LUMETRIC_MIRRORS(BridgedDisplayType, DisplayType);

}  // namespace lumetric
