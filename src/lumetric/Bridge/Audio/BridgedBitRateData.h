#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>

#include "lumetric/Platform/Base/Number.h"

namespace lumetric {

/// `LMBitRateData`: the bridge of `BitRateData`.
struct BridgedBitRateData {
  std::optional<Number> prevBitRate{};
  Number bitRate;
};

}  // namespace lumetric
