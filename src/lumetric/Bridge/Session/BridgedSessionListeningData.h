#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

namespace lumetric {

/// `LMSessionListeningData`: the bridge of `SessionListeningData`.
struct BridgedSessionListeningData {
  std::int64_t timeSpentListening;
  std::int64_t uniqueAudiobooksListened;
};

}  // namespace lumetric
