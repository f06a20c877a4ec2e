#pragma once

#include <cstdint>

namespace lumetric {

/// The yearly goal after a change and before it.
struct ReadingGoalYearlyData {
  std::int64_t currentYearlyGoal;
  std::int64_t prevYearlyGoal;
};

}  // namespace lumetric
