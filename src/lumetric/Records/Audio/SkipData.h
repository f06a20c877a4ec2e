#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Records/Audio/SkipActionType.h"
#include "lumetric/Records/Audio/SkipDirection.h"

namespace lumetric {

/// One jump within the audio.
struct SkipData {
  float startTime;  ///< The position before the skip.
  float endTime;    ///< The position after it.
  std::optional<float> skipInterval{};
  SkipDirection skipDirection;
  SkipActionType skipActionType;
  std::optional<std::string> listeningID{};
  bool isBackgrounded;  ///< Of the application.
};

}  // namespace lumetric
