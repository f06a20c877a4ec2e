/*
 * Shares one list of tasks among at most four threads that loop for good. `async` appends a task
 * under the mutex and starts a thread only when the idle ones cannot cover what waits. As no
 * thread ever returns, the pool must outlive them all and is `Immortal`.
 */
#include "lumetric/Platform/Base/Internal/GlobalQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Internal/Thread.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {
namespace {

constexpr std::size_t mostThreads = 4;

class Pool {
 public:
  void add(Task task) {
    std::unique_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    const bool needsThread = tasks_.size() > idleThreads_ && threads_ < mostThreads;
    // The thread is counted before it starts, so concurrent callers cannot pass the limit. With
    // one idle thread and two waiting tasks, 2 > 1 asks for another.
    threads_ += needsThread ? 1 : 0;
    lock.unlock();

    hasWork_.notify_one();
    if (needsThread) {
      startThread("Lumetric.global", [this] { run(); });
    }
  }

 private:
  [[noreturn]] void run() {
    for (;;) {
      shielded("a task of the global queue", next());
    }
  }

  Task next() {
    std::unique_lock lock(mutex_);
    ++idleThreads_;
    hasWork_.wait(lock, [this] { return !tasks_.empty(); });
    --idleThreads_;
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
  }

  std::mutex mutex_;  // Guards everything below.
  std::condition_variable hasWork_;
  std::deque<Task> tasks_;
  std::size_t threads_ = 0;
  std::size_t idleThreads_ = 0;
};

}  // namespace

void GlobalQueue::async(Task task) {
  static Immortal<Pool> pool;
  if (task) {
    pool->add(std::move(task));
  }
}

}  // namespace lumetric
