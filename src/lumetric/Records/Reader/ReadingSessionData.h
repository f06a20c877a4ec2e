#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>

#include "lumetric/Records/DeviceOrientation.h"

namespace lumetric {

/// How far through the book a reading session began and ended, on the host's scale.
struct ReadingSessionData {
  std::optional<float> percentCompletionStart{};
  std::optional<float> percentCompletionEnd{};
  bool isFreeSample;
  std::optional<DeviceOrientation> deviceOrientation{};
};

}  // namespace lumetric
