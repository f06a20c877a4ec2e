#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>

namespace lumetric {

/// How much the user listened in a session, by the host's count.
struct SessionListeningData {
  std::int64_t timeSpentListening;
  std::optional<std::int32_t> uniqueAudiobooksListened{};
};

}  // namespace lumetric
