/*
 * Holds timings in a plain vector searched by event name. Setting a timing first takes any earlier
 * one of that name, which keeps names unique.
 */
#include "lumetric/Platform/Tallykit/Timings.h"

#include <algorithm>

namespace lumetric::tallykit {

void Timings::set(Timing timing) {
  take(timing.event->name);
  timings_.push_back(std::move(timing));
}

std::optional<Date> Timings::take(std::string_view eventName) {
  const auto found = std::find_if(timings_.begin(), timings_.end(), [&](const Timing& timing) {
    return timing.event->name == eventName;
  });
  if (found == timings_.end()) {
    return std::nullopt;
  }
  // The start is copied out first, since erasing invalidates `found`.
  const std::optional<Date> startTime = found->startTime;
  timings_.erase(found);
  return startTime;
}

std::vector<AnyEventType> Timings::runningWithSession() const {
  std::vector<AnyEventType> events;
  for (const Timing& timing : timings_) {
    if (timing.restartsWithSession && timing.startTime) {
      events.push_back(timing.event);
    }
  }
  return events;
}

void Timings::restart(Date sessionStart) {
  for (Timing& timing : timings_) {
    // Only absent starts are filled: with a session start of 9, a timing begun at 5 keeps 5.
    timing.startTime = timing.startTime.value_or(sessionStart);
  }
}

}  // namespace lumetric::tallykit
