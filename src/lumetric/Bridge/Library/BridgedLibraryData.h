/*
 * Carries the library's items over the bridge; `nativeValue` gives one record entry for each, in
 * the same order.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Bridge/Library/BridgedLibraryItemTypeData.h"
#include "lumetric/Records/Library/LibraryData.h"

namespace lumetric {

/// `LMLibraryData`: the bridge of `LibraryData`.
struct BridgedLibraryData {
  std::vector<BridgedLibraryItemTypeData> librarySummary;

  [[nodiscard]] LibraryData nativeValue() const;
};

}  // namespace lumetric
