#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Records/Library/LibraryItemTypeData.h"

namespace lumetric {

/// Every title in the user's library, in the host's order.
struct LibraryData {
  std::vector<LibraryItemTypeData> librarySummary;
};

}  // namespace lumetric
