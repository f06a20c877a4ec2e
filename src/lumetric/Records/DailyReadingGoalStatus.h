#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The progress towards a goal, daily or yearly.
enum class DailyReadingGoalStatus { NA, reached, inProgress, notStarted };

}  // namespace lumetric
