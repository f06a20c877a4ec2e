#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

namespace lumetric {

/// How much the user read in a session, by the host's count.
struct SessionReadingData {
  std::int64_t timeSpentReading;
  std::int32_t uniqueDevidRead;
};

}  // namespace lumetric
