/*
 * Narrows a double to float, clamping finite values such as 1e300 while infinities and NaN pass
 * through.
 */
#include "lumetric/Platform/Base/Number.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumetric {

float Number::floatValue() const {
  constexpr double largest = std::numeric_limits<float>::max();
  return static_cast<float>(std::isfinite(real_) ? std::clamp(real_, -largest, largest) : real_);
}

}  // namespace lumetric
