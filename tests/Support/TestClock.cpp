#include "Support/TestClock.h"

namespace lumetric::test {

Date TestClock::now() const noexcept {
  const std::lock_guard lock(mutex_);
  return now_;
}

void TestClock::schedule(Seconds delay, Task task) {
  const std::lock_guard lock(mutex_);
  timers_.emplace(now_ + std::chrono::round<Date::duration>(delay), std::move(task));
}

void TestClock::advance(Seconds time) {
  std::unique_lock lock(mutex_);
  const Date target = now_ + std::chrono::round<Date::duration>(time);
  while (!timers_.empty() && timers_.begin()->first <= target) {
    now_ = timers_.begin()->first;
    Task task = std::move(timers_.extract(timers_.begin()).mapped());
    lock.unlock();
    std::exchange(task, {})();
    lock.lock();
  }
  now_ = target;
}

std::size_t TestClock::pendingTimers() const {
  const std::lock_guard lock(mutex_);
  return timers_.size();
}

}  // namespace lumetric::test
