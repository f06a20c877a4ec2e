/*
 * Folds two visibility flags, one for the hosting controller and one for the view tree, into a
 * single state. Both `signal` overloads set their own flag, recompute, and only then send the
 * event, so a subscriber to events already reads the new state.
 */
#include "lumetric/Views/HostingControllerVisibilityStateManager.h"

#include "lumetric/Core/Logger.h"

namespace lumetric {
namespace {

const Logger& logger() {
  return Logger::hostingControllerVisibilityStateManager();
}

}  // namespace

void HostingControllerVisibilityStateManager::signal(HostingControllerLifeCycleEvent event) {
  hostingControllerViewIsVisible_ = event == HostingControllerLifeCycleEvent::hostViewDidAppear;
  recompute();
  hostingControllerEventSubject_.send(event);
  logger().log("Did signal HostingControllerLifeCycleEvent.%s", rawValue(event));
}

void HostingControllerVisibilityStateManager::signal(ViewLifeCycleEvent event) {
  viewIsVisible_ = event == ViewLifeCycleEvent::onAppear;
  recompute();
  viewEventSubject_.send(event);
  logger().log("Did signal ViewLifeCycleEvent.%s", rawValue(event));
}

void HostingControllerVisibilityStateManager::recompute() {
  const State state =
      viewIsVisible_ && hostingControllerViewIsVisible_ ? State::visible : State::hidden;
  logger().log("Did recompute state: %s, viewIsVisible: %d, hostingControllerViewIsVisible:%d",
               rawValue(state),
               viewIsVisible_,
               hostingControllerViewIsVisible_);
  // A repeated event, such as a second onAppear, sends no state, though the event itself still
  // goes out. The member is set before sending, so `state()` agrees with what subscribers hear.
  if (state != state_) {
    state_ = state;
    stateSubject_.send(state_);  // The member itself, since a subscriber may change it again.
  }
}

}  // namespace lumetric
