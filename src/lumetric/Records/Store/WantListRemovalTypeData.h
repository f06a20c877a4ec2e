#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Store/RemovalType.h"

namespace lumetric {

/// What the user did to take titles off the want list.
struct WantListRemovalTypeData {
  RemovalType removalType;
};

}  // namespace lumetric
