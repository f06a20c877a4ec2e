#pragma once

#include <memory>

#include <lumetric/Core/AnalyticsController.h>

namespace reader {

/// All that the application does to run the library, from its launch to its exit.
class Analytics {
 public:
  explicit Analytics(const lumetric::URL& collector);

  /// Returns when the last session's events are safely queued.
  ~Analytics();

  [[nodiscard]] lumetric::AnalyticsController& controller() const { return *controller_; }

 private:
  std::shared_ptr<lumetric::AnalyticsControllerDelegate> delegate_;
  std::shared_ptr<lumetric::AnalyticsController> controller_;
};

}  // namespace reader
