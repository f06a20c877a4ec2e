#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/GoalType.h"

namespace lumetric {

/// The integer codes of `GoalType`.
enum class BridgedGoalType : std::int64_t { unknown, readingGoal, devidGoal };
LUMETRIC_MIRRORS(BridgedGoalType, GoalType);

}  // namespace lumetric
