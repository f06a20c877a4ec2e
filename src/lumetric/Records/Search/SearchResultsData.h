#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Records/Search/SearchResultsItemTypeData.h"

namespace lumetric {

/// All that one search found, in the host's order.
struct SearchResultsData {
  std::vector<SearchResultsItemTypeData> searchResultsSummary;
};

}  // namespace lumetric
