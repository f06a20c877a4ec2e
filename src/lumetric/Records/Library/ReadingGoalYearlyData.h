#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

namespace lumetric {

/// The yearly goal after a change and before it.
struct ReadingGoalYearlyData {
  std::int64_t currentYearlyGoal;
  std::int64_t prevYearlyGoal;
};

}  // namespace lumetric
