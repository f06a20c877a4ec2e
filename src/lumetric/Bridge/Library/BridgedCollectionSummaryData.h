#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Bridge/Library/BridgedCollectionIDData.h"
#include "lumetric/Records/Library/CollectionSummaryData.h"

namespace lumetric {

/// `LMCollectionSummaryData`: the bridge of `CollectionSummaryData`.
struct BridgedCollectionSummaryData {
  std::vector<BridgedCollectionIDData> collectionSummary;

  /// Each member count is coarsened.
  [[nodiscard]] CollectionSummaryData nativeValue() const;
};

}  // namespace lumetric
