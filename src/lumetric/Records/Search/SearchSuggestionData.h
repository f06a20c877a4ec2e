#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <vector>

#include "lumetric/Records/Search/SearchSuggestionItemTypeData.h"

namespace lumetric {

/// The suggestions that the search field offered, in the host's order.
struct SearchSuggestionData {
  std::int32_t suggestionsReturnedCount;  ///< Need not be the length of the list.
  std::vector<SearchSuggestionItemTypeData> searchSuggestionSummary;
};

}  // namespace lumetric
