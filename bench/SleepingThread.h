#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace lumetric::bench {

/// The least that a call can do to hand work to another thread: a promise and its future, a
/// `std::function`, a mutex, a deque and the wake of a condition variable. The library's paced call
/// is measured against it.
class SleepingThread {
 public:
  SleepingThread();
  ~SleepingThread();

  SleepingThread(const SleepingThread&) = delete;
  SleepingThread& operator=(const SleepingThread&) = delete;

  /// Returns at once. The thread runs `work`, then fulfils the future.
  std::future<void> post(std::function<void()> work);

 private:
  struct Job {
    std::function<void()> work;
    std::promise<void> done;
  };

  void serve();

  /// Waits for a job; none once it is closed and every job has been taken.
  std::optional<Job> next();

  std::mutex mutex_;
  std::condition_variable woken_;
  std::deque<Job> jobs_;
  bool closed_ = false;
  std::thread thread_;  // Last, so that it starts after the members that it uses.
};

}  // namespace lumetric::bench
