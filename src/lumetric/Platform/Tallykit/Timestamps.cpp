#include "lumetric/Platform/Tallykit/Timestamps.h"

#include <cmath>

#include "lumetric/Platform/Base/Random.h"

namespace lumetric::tallykit {
namespace {

/// A bound in milliseconds, kept within `Date`'s range so that no sum of times can overflow.
double usable(Seconds bound) {
  const auto milliseconds = saturate<std::int64_t>(bound.count() * 1000);
  return static_cast<double>(millisecondsSince1970(dateFromMilliseconds(milliseconds)));
}

}  // namespace

std::chrono::milliseconds TimestampJitter::drawOffset() const {
  if (!isEnabled) {
    return {};
  }
  return std::chrono::milliseconds(
      std::llround(randomBetween(usable(lowerBound), usable(upperBound))));
}

}  // namespace lumetric::tallykit
