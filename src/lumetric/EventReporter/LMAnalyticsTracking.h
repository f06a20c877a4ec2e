#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>
#include <string>

#include "lumetric/Platform/UI/Window.h"

namespace lumetric {

class LMTracker;

/// Implemented by the host's view controllers, so that an event reported without a tracker finds
/// the one of the visible screen. Any answer may be null.
class LMAnalyticsTracking : public virtual Object {
 public:
  /// Asked of the key window's root view controller.
  virtual std::shared_ptr<ui::ViewController> lm_deepestVisibleChildViewController(
      bool includePresented) = 0;

  /// Asked of the view controller that the root named.
  virtual std::shared_ptr<LMTracker> lm_effectiveAnalyticsTracker() = 0;

  // The rest is for the host's own use; the library never calls it.

  virtual std::shared_ptr<ui::ViewController> lm_effectiveViewControllerForAnalyticsTracking() {
    return nullptr;
  }
  virtual std::shared_ptr<LMTracker> lm_setupNewAnalyticsTracker(const std::string& /*name*/) {
    return nullptr;
  }
  virtual std::shared_ptr<ui::ViewController> lm_deepestPresentedViewController() {
    return nullptr;
  }

  virtual std::shared_ptr<LMTracker> lm_overrideParentAnalyticsTracker() { return overrideParent_; }
  virtual void lm_setOverrideParentAnalyticsTracker(std::shared_ptr<LMTracker> tracker) {
    overrideParent_ = std::move(tracker);
  }

  virtual std::shared_ptr<LMTracker> lm_analyticsTracker() { return tracker_; }
  virtual void lm_setAnalyticsTracker(std::shared_ptr<LMTracker> tracker) {
    tracker_ = std::move(tracker);
  }

 private:
  std::shared_ptr<LMTracker> overrideParent_;
  std::shared_ptr<LMTracker> tracker_;
};

}  // namespace lumetric
