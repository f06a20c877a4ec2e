#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>

namespace lumetric {

/// The bitrate of the stream, and the one before it if there was one.
struct BitRateData {
  std::optional<std::int32_t> prevBitRate{};
  std::int32_t bitRate;
};

}  // namespace lumetric
