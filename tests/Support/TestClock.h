#pragma once

#include <map>
#include <mutex>

#include "Support/ScopedService.h"
#include "lumetric/Platform/Base/Clock.h"

namespace lumetric::test {

/// A clock that moves only when told to.
class TestClock final : public Clock {
 public:
  /// Where it starts, in milliseconds since 1970.
  static constexpr std::int64_t startMilliseconds = 1'000'000'000'000;
  static constexpr Date start = dateFromMilliseconds(startMilliseconds);

  Date now() const noexcept override;
  void schedule(Seconds delay, Task task) override;

  /// Moves on, and runs the timers that fall due, on this thread.
  void advance(Seconds time);

  [[nodiscard]] std::size_t pendingTimers() const;

 private:
  mutable std::mutex mutex_;  // Guards everything below.
  Date now_ = start;
  std::multimap<Date, Task> timers_;
};

using ScopedClock = ScopedService<Clock, TestClock>;

}  // namespace lumetric::test
