/*
 * Passes the start and end of a session on to a tracker's timings and observers. At a start the
 * timings restart before the observers are told. At an end the observers come first, and then the
 * events timed with the session are submitted.
 */
#include "lumetric/Platform/Tallykit/Internal/TrackerState.h"

#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric::tallykit {

TrackerState::TrackerState(std::shared_ptr<Pipeline> thePipeline,
                           std::shared_ptr<TrackerState> theParent,
                           std::string theName)
    : pipeline(std::move(thePipeline)), parent(std::move(theParent)), name(std::move(theName)) {}

void TrackerState::sessionDidStart(Date startDate) {
  timings.restart(startDate);
  notifyObservers(SessionChange::didStart, startDate);
}

void TrackerState::sessionWillEnd(Date endDate) {
  notifyObservers(SessionChange::willEnd, endDate);
  for (const AnyEventType& event : timings.runningWithSession()) {
    AccessTracker(*this, endDate).submit(event);
    // Set again without a start time, so that the event stays registered until the next start
    // restarts the timings.
    timings.set({.event = event, .startTime = std::nullopt, .restartsWithSession = true});
  }
}

void TrackerState::notifyObservers(SessionChange change, Date date) {
  for (const auto& observer : observers) {
    AccessTracker access(*this, date);
    shielded("a session observer", [&] { observer(access, change); });
  }
}

}  // namespace lumetric::tallykit
