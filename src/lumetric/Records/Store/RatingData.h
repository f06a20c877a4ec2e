#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Store/Rating.h"

namespace lumetric {

/// The stars that the user gave a title.
struct RatingData {
  Rating rating;
};

}  // namespace lumetric
