#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "Support/Patience.h"

namespace lumetric::test {

/// Ends the process when a call that it watches has not returned within `patience`, after a failure
/// that names the call. A hung thread cannot be joined, so nothing else would end such a test.
/// Calls on any number of threads may be watched at once.
class Watchdog {
 public:
  Watchdog();
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  /// Runs `call` on this thread, and returns what it returns.
  template <class Call>
  decltype(auto) operator()(std::string what, Call&& call) {
    const Watch watch(*this, std::move(what));
    return std::forward<Call>(call)();
  }

 private:
  using Deadline = std::chrono::steady_clock::time_point;

  class Watch {
   public:
    Watch(Watchdog& watchdog, std::string what);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

   private:
    Watchdog& watchdog_;
    std::size_t ticket_;
  };

  void watch();

  std::mutex mutex_;  // Guards everything below.
  std::condition_variable changed_;
  std::map<std::size_t, std::pair<Deadline, std::string>> calls_;  // By ticket.
  std::size_t nextTicket_ = 0;
  bool isStopping_ = false;
  std::thread thread_;
};

}  // namespace lumetric::test
