/*
 * Runs tasks one after another on a thread that the first task starts. The queue object and that
 * thread share a `State`, so tasks already given still run after the queue is destroyed. Three
 * counters, of tasks given, taken and done, let a `Place` be compared with the progress made.
 * Callers on the host's threads wait while the queue is full, and a `Turn` lets such a thread run
 * its task itself while the queue stands still.
 */
#include "lumetric/Platform/Base/SerialQueue.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>

#include "lumetric/Platform/Base/Internal/Thread.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {
namespace {

// The queue whose task this thread is running. A `Turn` sets it on a host's thread too.
thread_local const void* currentQueue = nullptr;
// Above zero, this thread adds tasks without waiting for room.
thread_local int admissions = 0;

}  // namespace

class SerialQueue::State : public std::enable_shared_from_this<State> {
 public:
  State(std::string label, std::size_t capacity) : label_(std::move(label)), capacity_(capacity) {}

  void waitForRoom() {
    std::unique_lock lock(mutex_);
    waitForRoom(lock);
  }

  void add(Task task) {
    std::unique_lock lock(mutex_);
    waitForRoom(lock);
    tasks_.push_back(std::move(task));
    ++given_;
    const bool needsThread = !std::exchange(hasThread_, true);
    lock.unlock();

    if (needsThread) {
      // Holding `self` keeps the state alive until `run` returns.
      startThread(label_, [self = shared_from_this()] { self->run(); });
    }
    // With no patience this tries at most once and does not sleep.
    awaitThreads(Seconds::zero());
    changed_.notify_one();
  }

  /// Behind every task given so far, or, in a task of this queue, at that task.
  Place place(bool isWithinTask) {
    const std::lock_guard lock(mutex_);
    // While the fourth task runs, `done_` is 3, so `here` gives a place already reached; with five
    // given, `behindAll` gives 5.
    return {isWithinTask ? done_ : given_};
  }

  bool hasReached(Place place) {
    const std::lock_guard lock(mutex_);
    return done_ >= place.tasksBefore;
  }

  void setSuspended(bool suspended) {
    const std::lock_guard lock(mutex_);
    suspended_ = suspended;
    changed_.notify_one();
  }

  void close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_one();
  }

 private:
  void waitForRoom(std::unique_lock<std::mutex>& lock) {
    // A task that adds to its own full queue would wait for the one thread that can make room, so
    // the library's threads may exceed the capacity.
    if (tasks_.size() >= capacity_ && admissions == 0 && !isLibraryThread()) {
      // `awaitThreads` may sleep, and the queue must stay usable meanwhile.
      lock.unlock();
      awaitThreads();
      lock.lock();
      hasRoom_.wait(lock, [this] { return tasks_.size() < capacity_; });
    }
  }

  void run() {
    currentQueue = this;
    while (const Task task = next()) {
      shielded(label_, task);
    }
  }

  /// Empty once the queue is closed and done.
  Task next() {
    std::unique_lock lock(mutex_);
    done_ = taken_;  // Whatever this thread has taken has run by now.
    // Closing overrides a suspension, so the remaining tasks run before the thread ends.
    changed_.wait(lock, [this] { return closed_ || (!suspended_ && !tasks_.empty()); });
    if (tasks_.empty()) {
      return {};
    }
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    ++taken_;
    // Waking callers for each free place would cost a context switch for every task.
    if (tasks_.size() == capacity_ - capacity_ / 10 - 1) {
      // With a capacity of 100 this happens at 89 waiting tasks, which admits a batch of callers
      // at once.
      hasRoom_.notify_all();
    }
    return task;
  }

  const std::string label_;
  const std::size_t capacity_;

  std::mutex mutex_;  // Guards everything below.
  std::condition_variable changed_;
  std::condition_variable hasRoom_;
  std::deque<Task> tasks_;
  std::uint64_t given_ = 0;  // Counts of tasks.
  std::uint64_t taken_ = 0;
  std::uint64_t done_ = 0;
  bool hasThread_ = false;
  bool suspended_ = false;
  bool closed_ = false;
};

SerialQueue::SerialQueue(std::string label, std::size_t capacity)
    : state_(std::make_shared<State>(std::move(label), capacity)) {}

SerialQueue::~SerialQueue() {
  state_->close();
}

void SerialQueue::async(Task task) {
  if (task) {
    // The task may destroy this queue before `add` has returned.
    const std::shared_ptr<State> state = state_;
    state->add(std::move(task));
  }
}

void SerialQueue::sync(Task task) {
  // Queued from inside the queue, the task could not start before the current one ends, and that
  // one would be waiting for it.
  if (isCurrent()) {
    shielded("a synchronous task", task);
    return;
  }
  std::promise<void> done;
  const std::future<void> finished = done.get_future();
  // Capturing `task` by reference is sound because this call does not return before it has run.
  async([&task, done = std::move(done)]() mutable {
    shielded("a synchronous task", task);
    done.set_value();
  });
  awaitThreads();
  finished.wait();
}

/// Holds the queue at a turn's place while its thread runs the task.
struct SerialQueue::Turn::Gate {
  explicit Gate(const void* queue) : queue(queue) {}

  const void* const queue;
  std::promise<void> reached;
  std::promise<void> passed;
};

SerialQueue::Turn SerialQueue::turn(Task task) {
  Turn turn;
  // These threads do not wait for a gate: the task is queued as usual, and the empty turn has
  // nothing to take.
  if (isCurrent() || isLibraryThread()) {
    async(std::move(task));
    return turn;
  }
  turn.gate_ = std::make_shared<Turn::Gate>(state_.get());
  turn.task_ = std::move(task);
  async([gate = turn.gate_, passed = turn.gate_->passed.get_future()] {
    // Reports that the turn has come, then holds back all later tasks until `take` lets go.
    gate->reached.set_value();
    passed.wait();
  });
  return turn;
}

SerialQueue::Turn::~Turn() {
  // A turn never taken would hold the queue for good, so its task runs here at the latest.
  take();
}

void SerialQueue::Turn::take() {
  // Emptying the gate makes a second `take` do nothing.
  const std::shared_ptr<Gate> gate = std::exchange(gate_, nullptr);
  if (!gate) {
    return;
  }
  awaitThreads();
  gate->reached.get_future().wait();
  // Makes `isCurrent` true for the task, so that its `sync` runs at once instead of waiting for
  // the halted queue. The outer value returns afterwards, as turns can nest.
  const void* const outer = std::exchange(currentQueue, gate->queue);
  shielded("a task in its turn", task_);
  currentQueue = outer;
  gate->passed.set_value();
}

bool SerialQueue::drain(Seconds timeout) {
  if (isCurrent()) {
    return false;
  }
  std::promise<void> reached;
  const std::future<void> drained = reached.get_future();
  ++admissions;  // Waiting for room has no time limit.
  async([reached = std::move(reached)]() mutable { reached.set_value(); });
  --admissions;
  // Taken before `awaitThreads`, so that both waits share one timeout.
  const auto began = std::chrono::steady_clock::now();
  awaitThreads(timeout);
  return drained.wait_until(began + timeout) == std::future_status::ready;
}

SerialQueue::Place SerialQueue::behindAll() const {
  return state_->place(false);
}

SerialQueue::Place SerialQueue::here() const {
  return state_->place(isCurrent());
}

void SerialQueue::whenReached(Place place, Task task) {
  // Otherwise the task joins the end of the queue, which is never ahead of `place`.
  if (!state_->hasReached(place)) {
    async(std::move(task));
  } else if (task) {
    shielded("a task that was due", task);
  }
}

void SerialQueue::suspend() {
  state_->setSuspended(true);
}

void SerialQueue::resume() {
  state_->setSuspended(false);
}

bool SerialQueue::isCurrent() const {
  return currentQueue == state_.get();
}

SerialQueue::Admission::Admission(SerialQueue& queue) {
  queue.state_->waitForRoom();
  // The count belongs to the thread, so an admission must end on the thread that made it.
  ++admissions;
}

SerialQueue::Admission::~Admission() {
  --admissions;
}

}  // namespace lumetric
