#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/Value.h"

namespace lumetric::skyloom {

/// What a store page says about itself. The library only carries it for the host's views.
struct PageMetrics {
  Dictionary pageFields;
};

}  // namespace lumetric::skyloom
