#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Store/FilterType.h"
#include "lumetric/Records/Store/SortBy.h"

namespace lumetric {

/// How the user narrowed and ordered the titles of a series.
struct FormatFilterData {
  FilterType filterType;
  SortBy sortBy;
};

}  // namespace lumetric
