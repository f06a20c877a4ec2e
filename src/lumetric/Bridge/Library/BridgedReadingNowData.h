/*
 * Carries the reading-now items over the bridge; `nativeValue` converts each in order, and an
 * empty list stays empty.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Bridge/Library/BridgedReadingNowItemTypeData.h"
#include "lumetric/Records/Library/ReadingNowData.h"

namespace lumetric {

/// `LMReadingNowData`: the bridge of `ReadingNowData`.
struct BridgedReadingNowData {
  std::vector<BridgedReadingNowItemTypeData> readingNowSummary;

  [[nodiscard]] ReadingNowData nativeValue() const;
};

}  // namespace lumetric
