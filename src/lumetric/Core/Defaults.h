#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

namespace lumetric {

/// The standard user defaults that override the configuration provider's jitter. A controller reads
/// them when it starts. Any thread may use them.
class Defaults {
 public:
  Defaults() = delete;

  /// If true, jitter is on, between the bounds below. False by default.
  [[nodiscard]] static bool analyticsJitterSettingsEnabled();
  static void setAnalyticsJitterSettingsEnabled(bool enabled);

  /// In seconds; -600 by default.
  [[nodiscard]] static std::int64_t analyticsJitterLowBoundValue();
  static void setAnalyticsJitterLowBoundValue(std::int64_t seconds);

  /// In seconds; 600 by default.
  [[nodiscard]] static std::int64_t analyticsJitterUpperBoundValue();
  static void setAnalyticsJitterUpperBoundValue(std::int64_t seconds);
};

}  // namespace lumetric
