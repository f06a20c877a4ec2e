#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// What the library screen orders its titles by; `manual` is the user's own order.
enum class SortType { unknown, recent, title, author, manual };

}  // namespace lumetric
