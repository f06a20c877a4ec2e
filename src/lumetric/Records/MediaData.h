#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string>

namespace lumetric {

/// A media item, such as a trailer or a preview.
struct MediaData {
  std::string mediaID;
  std::string mediaType;
  std::int32_t mediaDuration;  ///< In the host's unit.
};

}  // namespace lumetric
