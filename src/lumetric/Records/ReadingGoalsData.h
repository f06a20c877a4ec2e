#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Records/DailyReadingGoalStatus.h"
#include "lumetric/Records/DefaultReadingGoal.h"

namespace lumetric {

/// The state of the daily and yearly reading goals. Dates and durations are in the host's units.
struct ReadingGoalsData {
  DefaultReadingGoal defaultReadingGoal;
  double defaultReadingGoalChangeDate;
  std::int64_t dailyReadingGoalDuration;
  DailyReadingGoalStatus dailyReadingGoalStatus;
  std::int32_t weeklyGoalsStatus;
  std::int32_t longestGoalReachedDays;
  double lastLongestGoalReachedDate;
  DefaultReadingGoal defaultYearlyReadingGoal;
  double defaultYearlyReadingGoalChangeDate;
  std::int64_t yearlyReadingGoalCount;
  DailyReadingGoalStatus yearlyReadingGoalStatus;
};

}  // namespace lumetric
