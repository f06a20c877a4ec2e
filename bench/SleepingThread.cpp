#include "SleepingThread.h"

#include <optional>
#include <utility>

namespace lumetric::bench {

SleepingThread::SleepingThread() : thread_([this] { serve(); }) {}

SleepingThread::~SleepingThread() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  woken_.notify_one();
  thread_.join();
}

std::future<void> SleepingThread::post(std::function<void()> work) {
  std::promise<void> done;
  std::future<void> future = done.get_future();
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(work), std::move(done)});
  }
  woken_.notify_one();
  return future;
}

void SleepingThread::serve() {
  while (std::optional<Job> job = next()) {
    job->work();
    job->done.set_value();
  }
}

std::optional<SleepingThread::Job> SleepingThread::next() {
  std::unique_lock lock(mutex_);
  woken_.wait(lock, [this] { return closed_ || !jobs_.empty(); });
  if (jobs_.empty()) {
    return std::nullopt;
  }
  Job job = std::move(jobs_.front());
  jobs_.pop_front();
  return job;
}

}  // namespace lumetric::bench
