#pragma once

#include "lumetric/Platform/Base/Function.h"

namespace lumetric {

/// The process-wide pool for work that has no order. Its few threads start on demand.
class GlobalQueue {
 public:
  GlobalQueue() = delete;

  /// Runs `task` on a thread of the pool, never inside this call. A task that throws is logged.
  static void async(Task task);
};

}  // namespace lumetric
