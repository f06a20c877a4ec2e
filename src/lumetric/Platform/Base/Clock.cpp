/*
 * Reads the system's time of day and runs delayed tasks. A delay becomes a point on the steady
 * clock, so setting the system's time does not move it, and goes into a map ordered by due time.
 * One thread, started by the first timer, takes the tasks from there and runs them one after
 * another, with the mutex released, so a task may itself schedule another.
 */
#include "lumetric/Platform/Base/Clock.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>

#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Internal/DefaultService.h"
#include "lumetric/Platform/Base/Internal/Thread.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {
namespace {

using Steady = std::chrono::steady_clock;

/// One thread for all timers, asleep until the earliest is due.
class Timers {
 public:
  void add(Steady::time_point due, Task task) {
    std::unique_lock lock(mutex_);
    timers_.emplace(due, std::move(task));
    const bool needsThread = !std::exchange(hasThread_, true);
    lock.unlock();

    changed_.notify_one();
    if (needsThread) {
      startThread("Lumetric.timers", [this] { run(); });
    }
  }

 private:
  [[noreturn]] void run() {
    for (;;) {
      shielded("a timer", nextDue());
    }
  }

  Task nextDue() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !timers_.empty(); });
    // The earliest entry is looked up again after each wake, since a timer added meanwhile may be
    // due sooner: while the thread waits 10 s for one, adding another for 2 s wakes it to wait for
    // that instead.
    while (Steady::now() < timers_.begin()->first) {
      changed_.wait_until(lock, timers_.begin()->first);
    }
    return std::move(timers_.extract(timers_.begin()).mapped());
  }

  std::mutex mutex_;  // Guards everything below.
  std::condition_variable changed_;
  std::multimap<Steady::time_point, Task> timers_;
  bool hasThread_ = false;
};

class SystemClock final : public Clock {
 public:
  Date now() const noexcept override { return std::chrono::system_clock::now(); }

  void schedule(Seconds delay, Task task) override {
    static Immortal<Timers> timers;
    constexpr Seconds longest = std::chrono::years(100);
    // A NaN fails the comparison and becomes zero, as a negative delay does. The upper bound keeps
    // the conversion to the clock's integer ticks from overflowing.
    const Seconds bounded = delay > Seconds::zero() ? std::min(delay, longest) : Seconds::zero();
    timers->add(Steady::now() + std::chrono::ceil<Steady::duration>(bounded), std::move(task));
  }
};

}  // namespace

services::Slot<Clock>& Clock::slot() {
  return services::slotWithDefault<Clock, SystemClock>();
}

Date currentTime() {
  return services::get<Clock>()->now();
}

}  // namespace lumetric
