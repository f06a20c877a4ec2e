/*
 * Ties the access queue, the crash detector and flushing together over one run of the application.
 * Starting prepares for exit and begins the crash watch; terminating saves the events and ends the
 * watch. The session managers made here share one flush route.
 */
#include "lumetric/Platform/Tallykit/AppSessionManager.h"

#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/FlushTrigger.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Shutdown.h"

namespace lumetric::tallykit {

AppSessionManager::AppSessionManager(AccessQueue& accessQueue,
                                     TrackingConsent trackingConsent,
                                     CrashDetector& crashDetector)
    : accessQueue_(&accessQueue),
      trackingConsent_(std::move(trackingConsent)),
      crashDetector_(&crashDetector),
      flushRoute_(std::make_shared<FlushRoute>(accessQueue)) {}

void AppSessionManager::startAppSession() const {
  prepareForExit();
  shielded("the crash detector", [this] { crashDetector_->beginRun(); });
}

void AppSessionManager::appSessionDidTerminate() const {
  // Saving comes before `endRun`, so a process killed during this wait still leaves its marker for
  // the next run to find.
  saveSubmittedEvents(*accessQueue_, std::chrono::seconds(5));
  crashDetector_->endRun();
}

SessionManager AppSessionManager::createSessionManager(
    SessionManagerConfiguration configuration) const {
  // The trigger has to be made first, because the next line moves the configuration away.
  auto trigger = FlushTrigger::start(configuration.flushProcessor, flushRoute_);
  SessionManager manager(*accessQueue_, std::move(configuration));
  manager.processorManager().add(std::move(trigger));
  return manager;
}

}  // namespace lumetric::tallykit
