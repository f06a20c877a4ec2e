#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lumetric {

/// The player's state during a stretch of listening. Times and percentages are sent as the host
/// gives them.
struct ListeningSessionData {
  std::optional<float> startTime{};
  std::optional<float> endTime{};
  float playbackSpeed;
  std::optional<std::string> listeningID{};
  bool isPreview;
  bool isStreaming;
  std::optional<std::int32_t> remainingBufferTime{};
  bool isBackgrounded;  ///< Of the application.
  std::optional<float> percentCompletionEnd{};
  std::optional<bool> isSnoozeTimeReached{};
};

}  // namespace lumetric
