#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "lumetric/Platform/Base/Date.h"
#include "lumetric/Platform/Base/Function.h"

namespace lumetric {

/// Runs tasks one at a time, in the order given, on a thread of its own that starts with the first
/// task. A task that throws is logged. Any thread may call any operation.
class SerialQueue {
 public:
  /// With `capacity` tasks waiting, a thread of the host waits for room. The library's own threads
  /// never do, so that no queue can end up waiting on itself.
  explicit SerialQueue(std::string label,
                       std::size_t capacity = std::numeric_limits<std::size_t>::max());

  /// Returns at once, also on the queue itself. Waiting tasks still run, even if it was suspended.
  ~SerialQueue();

  SerialQueue(const SerialQueue&) = delete;
  SerialQueue& operator=(const SerialQueue&) = delete;

  void async(Task task);

  /// Returns when `task` has run. On the queue itself it runs at once.
  void sync(Task task);

  /// A point in the order of the tasks: the count of those that come before it.
  struct Place {
    std::uint64_t tasksBefore = 0;
  };

  /// Behind every task given so far.
  [[nodiscard]] Place behindAll() const;

  /// Where the caller stands: behind every task given so far, or, in one of this queue's tasks, at
  /// that task. Such a place has been reached, since the tasks before it have run.
  [[nodiscard]] Place here() const;

  /// Runs `task` once the tasks before `place` have run: at once if they have, and otherwise on the
  /// queue, after every task given so far. So a task for a place that a task of the queue took
  /// never waits for that one.
  void whenReached(Place place, Task task);

  class Turn;

  /// Gives `task` its place after the tasks given so far, at once; it runs when the turn is taken.
  [[nodiscard]] Turn turn(Task task);

  /// Waits for the tasks given so far, for at most `timeout` of real time; true if they have run.
  /// On the queue itself it is false at once.
  bool drain(Seconds timeout);

  /// Holds back the tasks that have not begun. Suspensions do not nest.
  void suspend();
  void resume();

  /// Whether the caller is one of this queue's tasks.
  [[nodiscard]] bool isCurrent() const;

  /// For adding tasks under a lock that the queue's own tasks may need: make one before taking
  /// the lock. It waits for room once, and while it lives this thread waits no more.
  class Admission {
   public:
    explicit Admission(SerialQueue& queue);
    ~Admission();
    Admission(const Admission&) = delete;
    Admission& operator=(const Admission&) = delete;
  };

 private:
  class State;
  std::shared_ptr<State> state_;  // Shared with the thread, which may outlive the queue.
};

/// A task's place in a queue. A thread of the host that takes it waits for the tasks before it, and
/// then runs the task itself, as one of the queue's, which runs nothing else meanwhile. A thread of
/// the library's, or a task of that queue, must never wait for it: there the queue runs the task in
/// its turn, and taking returns at once.
class SerialQueue::Turn {
 public:
  Turn() = default;  ///< For no task.

  /// An untaken turn is taken here, so that the queue goes on.
  ~Turn();

  Turn(Turn&& other) noexcept = default;
  Turn& operator=(Turn&&) = delete;

  void take();

 private:
  friend class SerialQueue;
  struct Gate;

  std::shared_ptr<Gate> gate_;  // Absent if the queue runs the task, or it has run.
  Task task_;
};

}  // namespace lumetric
