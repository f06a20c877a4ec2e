#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Records/ContentType.h"

namespace lumetric {

/// One title that the user is part of the way through.
struct ReadingNowItemTypeData {
  std::string contentPrivateID;
  std::string contentUserID;
  ContentType contentType;
  float completionRate;  ///< Not clamped. One that is not finite fails its event.
  std::string contentID;
};

}  // namespace lumetric
