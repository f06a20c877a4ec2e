#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// How the user left a search.
enum class SearchEndMethod { unknown, cancelButtonTap, searchFieldCleared, abandoned };

}  // namespace lumetric
