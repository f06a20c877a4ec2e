#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

namespace lumetric {

/// `LMSessionReadingData`: the bridge of `SessionReadingData`.
struct BridgedSessionReadingData {
  std::int64_t timeSpentReading;
  std::int64_t uniqueDevidRead;
};

}  // namespace lumetric
