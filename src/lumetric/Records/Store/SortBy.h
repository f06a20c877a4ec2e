#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The order in which the titles of a series are listed.
enum class SortBy { ascending, descending, releaseDate, popularity, title };

}  // namespace lumetric
