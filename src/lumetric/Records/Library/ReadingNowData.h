#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Records/Library/ReadingNowItemTypeData.h"

namespace lumetric {

/// The titles that the user is reading or listening to at present.
struct ReadingNowData {
  std::vector<ReadingNowItemTypeData> readingNowSummary;
};

}  // namespace lumetric
