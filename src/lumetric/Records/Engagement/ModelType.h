#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// A kind of notification that can be turned on or off by itself; `global` is all of them.
enum class ModelType { unknown, global, recommendations, goals, bookclub, readingCoaching };

}  // namespace lumetric
