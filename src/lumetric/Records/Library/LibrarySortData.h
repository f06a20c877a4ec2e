#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Library/SortType.h"

namespace lumetric {

/// The order in which the library was seen.
struct LibrarySortData {
  SortType sortType;
};

}  // namespace lumetric
