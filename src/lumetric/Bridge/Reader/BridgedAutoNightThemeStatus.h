#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Reader/AutoNightThemeStatus.h"

namespace lumetric {

/// The integer codes of `AutoNightThemeStatus`; its last three cases have none.
enum class BridgedAutoNightThemeStatus : std::int64_t { unknown, on, off };
LUMETRIC_MIRRORS_SOME(BridgedAutoNightThemeStatus, AutoNightThemeStatus);

}  // namespace lumetric
