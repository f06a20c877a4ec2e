#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <chrono>
#include <cstdint>

#include "lumetric/Platform/Base/Saturate.h"

namespace lumetric {

/// A point in time.
using Date = std::chrono::system_clock::time_point;

/// A length of time, in seconds.
using Seconds = std::chrono::duration<double>;

/// The whole milliseconds from the start of 1970 to `date`.
[[nodiscard]] constexpr std::int64_t millisecondsSince1970(Date date) {
  return std::chrono::floor<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

/// The reverse of `millisecondsSince1970`. It saturates at the ends of `Date`'s range.
[[nodiscard]] constexpr Date dateFromMilliseconds(std::int64_t milliseconds) {
  constexpr std::int64_t limit = millisecondsSince1970(Date::max());
  if (milliseconds > limit || milliseconds < -limit) {
    milliseconds = milliseconds > 0 ? limit : -limit;
  }
  return Date(std::chrono::milliseconds(milliseconds));
}

}  // namespace lumetric
