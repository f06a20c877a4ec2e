#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The kind of a reading goal.
enum class GoalType { unknown, readingGoal, devidGoal };

}  // namespace lumetric
