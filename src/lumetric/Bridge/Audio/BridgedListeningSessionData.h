/*
 * Carries a listening session in bridged form, with its optional numbers as Number, and turns it
 * into the native record on request.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Platform/Base/Number.h"
#include "lumetric/Records/Audio/ListeningSessionData.h"

namespace lumetric {

/// `LMListeningSessionData`: the bridge of `ListeningSessionData`.
struct BridgedListeningSessionData {
  std::optional<Number> startTime{};
  std::optional<Number> endTime{};
  float playbackSpeed;
  std::optional<std::string> listeningID{};
  bool isPreview;
  bool isStreaming;
  std::optional<Number> remainingBufferTime{};
  bool isBackgrounded;
  std::optional<Number> percentCompletionEnd{};
  // A flag held as an optional Number, so that unset stays distinct from false.
  std::optional<Number> isSnoozeTimeReached{};

  [[nodiscard]] ListeningSessionData nativeValue() const;
};

}  // namespace lumetric
