#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string_view>
#include <vector>

#include "lumetric/Platform/Base/Date.h"
#include "lumetric/Platform/Tallykit/EventDescription.h"

namespace lumetric::tallykit {

struct Timing {
  AnyEventType event;
  std::optional<Date> startTime{};  ///< Absent while it waits for the next session.
  bool restartsWithSession = false;
};

/// The events being timed on one tracker or in one transaction, one timing for each name.
class Timings {
 public:
  void set(Timing timing);

  /// Clears the event's timing, and returns its start if it was running.
  std::optional<Date> take(std::string_view eventName);

  /// The events to submit when the session ends.
  [[nodiscard]] std::vector<AnyEventType> runningWithSession() const;

  /// Starts the timings that wait for a session.
  void restart(Date sessionStart);

 private:
  std::vector<Timing> timings_;
};

}  // namespace lumetric::tallykit
