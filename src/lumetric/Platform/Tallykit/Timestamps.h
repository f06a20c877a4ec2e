#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <chrono>
#include <optional>

#include "lumetric/Platform/Base/Date.h"

namespace lumetric::tallykit {

/// How an event's times are sent. There is one way: shifted by the session's jitter.
enum class TimestampGranularity { jitter = 2 };

/// The bound, in seconds, of a jitter that is not given one.
inline constexpr double defaultJitterDeviation = 600;

/// Hides when exactly things happened. Each session draws one offset and adds it to every time
/// that it sends, so order and durations survive.
struct TimestampJitter {
  bool isEnabled = false;
  Seconds lowerBound{};
  Seconds upperBound{};

  static constexpr TimestampJitter disabled() { return {}; }

  /// The bounds are in seconds, and may come in either order.
  static constexpr TimestampJitter enabled(double lowerBound, double upperBound) {
    return {true, Seconds(lowerBound), Seconds(upperBound)};
  }

  [[nodiscard]] std::chrono::milliseconds drawOffset() const;

  bool operator==(const TimestampJitter&) const = default;
};

struct TimestampConfiguration {
  TimestampGranularity granularity;
  TimestampJitter jitter;
};

}  // namespace lumetric::tallykit
