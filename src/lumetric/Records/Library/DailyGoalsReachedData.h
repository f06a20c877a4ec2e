#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Records/DefaultReadingGoal.h"

namespace lumetric {

/// The daily goal as it stood when a goal was reached.
struct DailyGoalsReachedData {
  DefaultReadingGoal defaultReadingGoal;
  std::int64_t dailyReadingGoalDuration;  ///< In the host's unit.
};

}  // namespace lumetric
