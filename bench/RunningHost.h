#pragma once

#include <cstddef>
#include <memory>

#include "Support/TemporaryHome.h"
#include "collector/Collector.h"
#include "lumetric/Core/AnalyticsController.h"

namespace lumetric::bench {

/// The whole library in an open session, with consent, uploading to a loopback collector.
class RunningHost {
 public:
  RunningHost();
  ~RunningHost();

  [[nodiscard]] const LMTracker& tracker() const { return *tracker_; }

  /// Flushes, and returns when the collector has the `count` events emitted since the last call.
  /// Throws if they do not all arrive.
  void deliver(std::size_t count);

 private:
  const test::TemporaryHome home_;
  const collector::Collector server_{{.keepsRequests = false}};
  std::shared_ptr<AnalyticsController> controller_;
  std::shared_ptr<leaftools::LTAssertion> session_;
  std::shared_ptr<LMTracker> tracker_;
  std::size_t emitted_ = 0;
};

}  // namespace lumetric::bench
