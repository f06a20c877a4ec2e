#include "Support/Watchdog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace lumetric::test {

Watchdog::Watchdog() : thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
  {
    const std::lock_guard lock(mutex_);
    isStopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

Watchdog::Watch::Watch(Watchdog& watchdog, std::string what) : watchdog_(watchdog) {
  const std::lock_guard lock(watchdog_.mutex_);
  ticket_ = watchdog_.nextTicket_++;
  const Deadline deadline = std::chrono::steady_clock::now() + patience;
  watchdog_.calls_.emplace(ticket_, std::pair(deadline, std::move(what)));
  watchdog_.changed_.notify_all();
}

Watchdog::Watch::~Watch() {
  const std::lock_guard lock(watchdog_.mutex_);
  watchdog_.calls_.erase(ticket_);
}

void Watchdog::watch() {
  std::unique_lock lock(mutex_);
  while (!isStopping_) {
    if (calls_.empty()) {
      changed_.wait(lock);
      continue;
    }
    const auto earliest = std::min_element(calls_.begin(), calls_.end(), [](auto& a, auto& b) {
      return a.second.first < b.second.first;
    });
    const auto [deadline, what] = earliest->second;
    if (std::chrono::steady_clock::now() < deadline) {
      changed_.wait_until(lock, deadline);
      continue;
    }
    ADD_FAILURE() << what << " has not returned within " << patience.count()
                  << " s: it hangs, so the test ends the process";
    std::fflush(stdout);
    std::abort();
  }
}

}  // namespace lumetric::test
