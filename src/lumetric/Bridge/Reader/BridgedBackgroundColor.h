#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Reader/BackgroundColor.h"

namespace lumetric {

/// The integer codes of `BackgroundColor`. Here `unknown` is last, and the themes have none.
enum class BridgedBackgroundColor : std::int64_t { white, sepia, grey, black, unknown };
LUMETRIC_MIRRORS_SOME(BridgedBackgroundColor, BackgroundColor);

}  // namespace lumetric
