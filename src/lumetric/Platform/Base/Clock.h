#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/Date.h"
#include "lumetric/Platform/Base/Function.h"
#include "lumetric/Platform/Base/Services.h"

namespace lumetric {

/// Service: the time of day, and timers. Any thread may call it. The default is the system's clock.
class Clock {
 public:
  virtual ~Clock() = default;

  [[nodiscard]] virtual Date now() const noexcept = 0;

  /// Runs `task` once, on any thread, when `delay` has passed. The task should only hand its work
  /// to a queue. There is no cancelling: a task checks for itself whether it is still wanted.
  virtual void schedule(Seconds delay, Task task) = 0;

  static services::Slot<Clock>& slot();
};

/// The time of day by the `Clock` service.
[[nodiscard]] Date currentTime();

}  // namespace lumetric
