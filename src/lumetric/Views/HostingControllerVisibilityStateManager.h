#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"
#include "lumetric/Platform/UI/Subject.h"

namespace lumetric {

/// Whether a screen's views can be seen: only while both the view tree and the controller that
/// hosts it are on screen. Exposures are timed only then.
///
/// It belongs to the main thread, and calls its subscribers before `signal` returns.
class HostingControllerVisibilityStateManager {
 public:
  enum class State { visible, hidden };
  enum class HostingControllerLifeCycleEvent { hostViewDidAppear, hostViewDidDisappear };
  enum class ViewLifeCycleEvent { onAppear, onDisappear };

  HostingControllerVisibilityStateManager() = default;
  HostingControllerVisibilityStateManager(const HostingControllerVisibilityStateManager&) = delete;
  HostingControllerVisibilityStateManager& operator=(
      const HostingControllerVisibilityStateManager&) = delete;

  [[nodiscard]] State state() const { return state_; }

  /// The host calls this when the hosting controller's view has come or gone.
  void signal(HostingControllerLifeCycleEvent event);

  /// `observeAnalyticsVisibility` and `analyticsVisibilityState` call this; the host may too.
  void signal(ViewLifeCycleEvent event);

  /// Sends each change of the state, ahead of the event that caused it. What it sends is never
  /// stale: if a subscriber changes the state again, those after it hear the new one twice.
  [[nodiscard]] ui::Publisher<State> statePublisher() const { return stateSubject_.publisher(); }

  [[nodiscard]] ui::Publisher<HostingControllerLifeCycleEvent> hostingControllerEventPublisher()
      const {
    return hostingControllerEventSubject_.publisher();
  }

  [[nodiscard]] ui::Publisher<ViewLifeCycleEvent> viewEventPublisher() const {
    return viewEventSubject_.publisher();
  }

 private:
  void recompute();

  State state_ = State::hidden;
  ui::PassthroughSubject<HostingControllerLifeCycleEvent> hostingControllerEventSubject_;
  ui::PassthroughSubject<ViewLifeCycleEvent> viewEventSubject_;
  ui::PassthroughSubject<State> stateSubject_;
  bool viewIsVisible_ = false;
  bool hostingControllerViewIsVisible_ = false;
};

}  // namespace lumetric
