#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string>

namespace lumetric {

/// `LMCollectionIDData`: one entry of a `BridgedCollectionSummaryData`, with its exact count.
struct BridgedCollectionIDData {
  std::string collectionID;
  std::uint64_t collectionMemberCount;
};

}  // namespace lumetric
