#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Records/Engagement/DragDropItemData.h"

namespace lumetric {

/// Everything that was dropped at once, in the host's order.
struct DragDropData {
  std::vector<DragDropItemData> dragDropSummary;
};

}  // namespace lumetric
