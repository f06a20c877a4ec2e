#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/SeriesType.h"

namespace lumetric {

/// The codes of `SeriesType`. Here `unknown` stands for an absent series type.
enum class BridgedSeriesType : std::int64_t { unknown, nonSeries, ordered, unOrdered };
LUMETRIC_MIRRORS_SOME(BridgedSeriesType, SeriesType);

/// Absent for `unknown`, and for a code outside the enum.
[[nodiscard]] constexpr std::optional<SeriesType> nativeValue(BridgedSeriesType code) {
  const SeriesType type = nativeValue<BridgedSeriesType>(code);
  return type == SeriesType::unknown ? std::nullopt : std::optional(type);
}

}  // namespace lumetric
