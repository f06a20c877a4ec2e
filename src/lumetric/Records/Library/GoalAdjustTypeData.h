#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/GoalType.h"

namespace lumetric {

/// Which goal the user was offered to adjust.
struct GoalAdjustTypeData {
  GoalType goalType;
};

}  // namespace lumetric
