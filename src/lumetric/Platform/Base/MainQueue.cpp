/*
 * Collects tasks from any thread until the host runs them with `drain`. Each arrival also calls
 * the wake handler, if one is set, on the thread that added the task.
 */
#include "lumetric/Platform/Base/MainQueue.h"

#include <vector>

#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {
namespace {

struct State {
  Guarded<std::vector<Task>> tasks;
  Guarded<std::function<void()>> wake;
};

State& state() {
  static Immortal<State> state;
  return *state;
}

}  // namespace

void MainQueue::async(Task task) {
  if (!task) {
    return;
  }
  // Stored before the wake call, so that a `drain` it brings about finds the task.
  state().tasks.withLock([&](auto& tasks) { tasks.push_back(std::move(task)); });
  if (const auto wake = state().wake.get()) {
    shielded("the main queue's wake handler", wake);
  }
}

void MainQueue::drain() {
  // Taking the whole list first lets tasks add others without a deadlock; those wait for the next
  // `drain`.
  const auto waiting = state().tasks.withLock([](auto& tasks) { return std::exchange(tasks, {}); });
  for (const Task& task : waiting) {
    shielded("a task of the main queue", task);
  }
}

void MainQueue::setWakeHandler(std::function<void()> wake) {
  state().wake.set(std::move(wake));
}

}  // namespace lumetric
