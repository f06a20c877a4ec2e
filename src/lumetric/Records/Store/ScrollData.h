#pragma once

#include "lumetric/Platform/Base/Config.h"

namespace lumetric {

/// Where one scroll began and ended, in the host's own measure. NaN or infinity fails the event
/// that carries it.
struct ScrollData {
  float verticalScrollPositionStarting;
  float verticalScrollPositionEnding;
};

}  // namespace lumetric
