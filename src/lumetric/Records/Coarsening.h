#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Records/LMRoundIntegerToSignificantFigures.h"

namespace lumetric {

/// A count as it may leave the device: two significant figures, and within ±2,100,000,000.
[[nodiscard]] std::int32_t coarsenedCount(std::int64_t count);

}  // namespace lumetric
