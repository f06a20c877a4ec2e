#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <concepts>
#include <limits>
#include <utility>

namespace lumetric {

/// The `Integer` nearest to `value`: a number that does not fit becomes the limit on its side.
template <std::integral Integer, std::integral Source>
[[nodiscard]] constexpr Integer saturate(Source value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::cmp_less(value, Limits::min())) {
    return Limits::min();
  }
  if (std::cmp_greater(value, Limits::max())) {
    return Limits::max();
  }
  return static_cast<Integer>(value);
}

/// The same for a floating-point number: its fraction is cut off, and NaN is 0.
template <std::integral Integer, std::floating_point Source>
[[nodiscard]] constexpr Integer saturate(Source value) {
  using Limits = std::numeric_limits<Integer>;
  if (__builtin_isnan(value)) {
    return 0;
  }
  if (value <= static_cast<Source>(Limits::min())) {
    return Limits::min();
  }
  if (value >= static_cast<Source>(Limits::max())) {
    return Limits::max();
  }
  return static_cast<Integer>(value);
}

}  // namespace lumetric
