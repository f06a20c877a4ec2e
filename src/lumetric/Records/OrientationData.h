#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Records/DeviceOrientation.h"

namespace lumetric {

/// How the device was held, and the size of its screen and key window in points.
struct OrientationData {
  DeviceOrientation deviceOrientation;
  std::int32_t screenHeight;
  std::int32_t screenWidth;
  std::int32_t windowHeight;
  std::int32_t windowWidth;
};

}  // namespace lumetric
