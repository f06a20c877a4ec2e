#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string>

namespace lumetric {

/// One entry of a collection summary.
struct CollectionIDData {
  std::string collectionID;
  std::int32_t countPerCollection;  ///< The emit operations coarsen it.
};

}  // namespace lumetric
