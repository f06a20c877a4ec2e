#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Records/Library/CollectionIDData.h"

namespace lumetric {

/// All the user's collections with their sizes, in the host's order.
struct CollectionSummaryData {
  std::vector<CollectionIDData> collectionSummary;
};

}  // namespace lumetric
