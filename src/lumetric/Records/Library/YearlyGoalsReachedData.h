#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Records/DefaultReadingGoal.h"

namespace lumetric {

/// The yearly goal as it stood when a goal was reached.
struct YearlyGoalsReachedData {
  DefaultReadingGoal defaultYearlyReadingGoal;
  std::int64_t yearlyReadingGoalCount;
};

}  // namespace lumetric
