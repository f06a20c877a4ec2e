#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

namespace lumetric {

/// The books and audiobooks finished towards a goal. Dates are in the host's unit.
struct DevidGoalsData {
  std::int32_t devidCompletedCnt;
  double lastBookCompletedDate;
  std::int32_t audioDevidCompletedCnt;
  double lastAudioBookCompletedDate;
};

}  // namespace lumetric
