#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>

namespace lumetric {

/// How far through the year in review the user got.
struct YIRDetailedData {
  std::optional<std::int64_t> totalCardCount{};
  std::optional<std::int64_t> cardViewedCount{};
};

}  // namespace lumetric
