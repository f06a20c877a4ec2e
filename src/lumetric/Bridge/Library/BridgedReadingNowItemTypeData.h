#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Bridge/BridgedContentType.h"

namespace lumetric {

/// `LMReadingNowItemTypeData`: one entry of a `BridgedReadingNowData`.
struct BridgedReadingNowItemTypeData {
  std::string contentPrivateID;
  std::string contentUserID;
  BridgedContentType contentType;
  float completionRate;
  std::string contentID;
};

}  // namespace lumetric
