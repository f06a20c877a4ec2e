#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Reader/ViewLocation.h"

namespace lumetric {

/// The integer codes of `ViewLocation`.
enum class BridgedViewLocation : std::int64_t { unknown, fromTOC, fromReading };
LUMETRIC_MIRRORS(BridgedViewLocation, ViewLocation);

}  // namespace lumetric
