#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Whether the reader scrolls instead of turning pages.
enum class ScrollViewStatus { unknown, on, off };

}  // namespace lumetric
