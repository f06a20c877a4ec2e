#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Engagement/LocationType.h"

namespace lumetric {

/// The moment at which the application asked for a review.
struct LocationData {
  LocationType locationType;
};

}  // namespace lumetric
