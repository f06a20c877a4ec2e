#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

namespace lumetric {

/// The reading-time goal after a change and before it, in the host's unit.
struct ReadingGoalsDurationData {
  std::int64_t currentGoalDuration;
  std::int64_t prevGoalDuration;
};

}  // namespace lumetric
