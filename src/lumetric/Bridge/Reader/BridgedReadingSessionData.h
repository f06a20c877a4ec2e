/*
 * Carries a reading session's progress, sample flag and orientation over the bridge.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>

#include "lumetric/Bridge/BridgedDeviceOrientation.h"
#include "lumetric/Platform/Base/Number.h"
#include "lumetric/Records/Reader/ReadingSessionData.h"

namespace lumetric {

/// `LMReadingSessionData`: the bridge of `ReadingSessionData`.
struct BridgedReadingSessionData {
  // Either end of the range can be absent alone, and absent is not the same as 0.
  std::optional<Number> percentCompletionStart{};
  std::optional<Number> percentCompletionEnd{};
  Number isFreeSample;
  BridgedDeviceOrientation deviceOrientation;

  [[nodiscard]] ReadingSessionData nativeValue() const;
};

}  // namespace lumetric
