#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Bridge/BridgedContentType.h"
#include "lumetric/Platform/Base/Number.h"

namespace lumetric {

/// `LMLibraryItemTypeData`: one entry of a `BridgedLibraryData`.
struct BridgedLibraryItemTypeData {
  std::string contentPrivateID;
  std::string contentUserID;
  BridgedContentType contentType;
  std::string contentID;
  std::optional<Number> isSample{};  ///< Absent is false.
};

}  // namespace lumetric
