#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string>
#include <utility>

#include "lumetric/Records/Coarsening.h"

namespace lumetric {

/// One collection and its size.
struct SingleCollectionData {
  std::string collectionID;
  std::int32_t collectionItemCount;

  /// The record with its count coarsened, as every emit operation sends it.
  [[nodiscard]] static SingleCollectionData data(std::int64_t itemCount, std::string collectionID) {
    return {std::move(collectionID), coarsenedCount(itemCount)};
  }
};

}  // namespace lumetric
