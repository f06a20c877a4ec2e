#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

namespace lumetric {

/// The brightness after a change, on the host's scale. The collector expects an integer here,
/// although `ReadingSettingsData` sends the same key as a float.
struct BrightnessData {
  std::int32_t brightnessLevel;
};

}  // namespace lumetric
