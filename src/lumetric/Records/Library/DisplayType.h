#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// How the library screen lays out its titles.
enum class DisplayType { unknown, grid, list };

}  // namespace lumetric
