#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <functional>

#include "lumetric/Platform/Base/Function.h"

namespace lumetric {

/// Work for the host's main thread. The library has no main loop: the host drives this queue from
/// its own.
class MainQueue {
 public:
  MainQueue() = delete;

  /// Keeps `task` for the next `drain`. Any thread may call it.
  static void async(Task task);

  /// Runs the tasks that are waiting, in order. The host calls it on its main thread.
  static void drain();

  /// `wake` is called, on any thread, whenever a task arrives, so that a host with an event loop
  /// can schedule a `drain` and need not poll.
  static void setWakeHandler(std::function<void()> wake);
};

}  // namespace lumetric
