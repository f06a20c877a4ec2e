#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Records/Store/WantListRemovalItemData.h"

namespace lumetric {

/// The titles that left the want list together.
struct WantListRemovalData {
  std::vector<WantListRemovalItemData> removalSummary;
};

}  // namespace lumetric
