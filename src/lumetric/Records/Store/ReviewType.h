#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Which part of their feedback on a title the user withdrew.
enum class ReviewType { unknown, rating, review, reviewAndRating };

}  // namespace lumetric
