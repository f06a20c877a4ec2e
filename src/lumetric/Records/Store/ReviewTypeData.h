#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Store/ReviewType.h"

namespace lumetric {

/// Whether the user withdrew a rating, a review or both.
struct ReviewTypeData {
  ReviewType reviewType;
};

}  // namespace lumetric
