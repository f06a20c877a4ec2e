/*
 * Rounds counts to a few significant figures by dropping decimal digits and putting zeros back.
 */
#include "lumetric/Records/Coarsening.h"

#include <algorithm>
#include <limits>

int64_t LMRoundIntegerToSignificantFigures(int64_t value, int64_t figures) {
  using Limits = std::numeric_limits<std::int64_t>;
  // 10^19 would overflow `limit`, and the minimum has no positive counterpart to negate.
  if (figures > Limits::digits10 || value == Limits::min()) {
    return value;
  }

  std::int64_t limit = 1;
  for (std::int64_t figure = 0; figure < figures; ++figure) {
    limit *= 10;
  }

  std::int64_t magnitude = value < 0 ? -value : value;
  int droppedDigits = 0;
  bool roundsUp = false;
  for (; magnitude >= limit; magnitude /= 10, ++droppedDigits) {
    // The last digit dropped decides: 1250 at two figures leaves 12, rounds up on the 5, and
    // becomes 1300.
    roundsUp = magnitude % 10 > 4;
  }
  magnitude += roundsUp ? 1 : 0;

  for (; droppedDigits > 0; --droppedDigits) {
    if (magnitude > Limits::max() / 10) {
      return value < 0 ? Limits::min() : Limits::max();
    }
    magnitude *= 10;
  }
  return value < 0 ? -magnitude : magnitude;
}

namespace lumetric {

std::int32_t coarsenedCount(std::int64_t count) {
  // The largest number of two figures that 32 bits hold.
  constexpr std::int64_t largest = 2'100'000'000;
  // Clamping first keeps the rounded result within 32 bits.
  return static_cast<std::int32_t>(
      LMRoundIntegerToSignificantFigures(std::clamp(count, -largest, largest), 2));
}

}  // namespace lumetric
