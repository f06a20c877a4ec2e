#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The setting of the automatic night theme.
enum class AutoNightThemeStatus { unknown, on, off, light, dark, matchdevicesetting };

}  // namespace lumetric
