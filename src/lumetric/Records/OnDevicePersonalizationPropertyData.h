#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>

#include "lumetric/Records/OnDevicePersonalizationUserStatus.h"

namespace lumetric {

/// The state of on-device personalisation when content was shown.
struct OnDevicePersonalizationPropertyData {
  bool isEligible;
  double lockedIn;
  bool isLocked;
  OnDevicePersonalizationUserStatus onDevicePersonalizationUserStatus;
  std::optional<bool> genrePreferenceAvailable{};
  std::optional<bool> isReordered{};
  std::optional<std::int32_t> lockedInCount{};
};

}  // namespace lumetric
