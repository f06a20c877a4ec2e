#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// One of the two lists that make up the search history.
enum class ClearType { recentSearches, recentlyViewed };

}  // namespace lumetric
