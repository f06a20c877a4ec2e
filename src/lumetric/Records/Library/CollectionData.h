#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

namespace lumetric {

/// The collection that an event is about.
struct CollectionData {
  std::string collectionID;
  std::optional<std::string> contentType{};  ///< Free text; no emit operation fills it.
};

}  // namespace lumetric
