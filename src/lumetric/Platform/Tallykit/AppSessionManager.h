#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>

#include "lumetric/Platform/Tallykit/AccessQueue.h"
#include "lumetric/Platform/Tallykit/CrashDetector.h"
#include "lumetric/Platform/Tallykit/SessionManager.h"
#include "lumetric/Platform/Tallykit/TrackingConsent.h"

namespace lumetric::tallykit {

class FlushRoute;

/// One run of the application, from its start to its termination. It makes session managers and
/// passes their flushes on to the `FlushManager` that was last made with it.
///
/// It is a handle: its copies are the same manager. Any thread may call it.
class AppSessionManager {
 public:
  /// The queue and the detector must live as long as the process, as the shared ones do.
  AppSessionManager(AccessQueue& accessQueue,
                    TrackingConsent trackingConsent,
                    CrashDetector& crashDetector);

  /// May be called more than once.
  void startAppSession() const;

  /// Returns when the events submitted so far are on disk, or after five seconds. It does not wait
  /// for the network: what has not been sent goes out in the next run.
  void appSessionDidTerminate() const;

  /// The new manager flushes as `configuration.flushProcessor` says, for as long as it or one of
  /// its trackers lives.
  [[nodiscard]] SessionManager createSessionManager(
      SessionManagerConfiguration configuration) const;

 private:
  friend class FlushManager;

  AccessQueue* accessQueue_;
  TrackingConsent trackingConsent_;
  CrashDetector* crashDetector_;
  std::shared_ptr<FlushRoute> flushRoute_;
};

}  // namespace lumetric::tallykit
