#pragma once

#include "lumetric/Platform/Base/Config.h"

namespace lumetric {

/// How far down a product page the user got, in the host's own measure.
struct MaxScrollDepthData {
  float maxScrollPosition;  ///< NaN or infinity fails the event that carries it.
};

}  // namespace lumetric
