#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Whether a goal is still the default one.
enum class DefaultReadingGoal { NA, Y, N };

}  // namespace lumetric
