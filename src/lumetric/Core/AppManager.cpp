#include "lumetric/Core/AppManager.h"

#include "lumetric/Core/DebugEventProcessor.h"
#include "lumetric/Platform/Base/Bundle.h"
#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Internal/GlobalQueue.h"
#include "lumetric/Platform/Base/Internal/Thread.h"
#include "lumetric/Platform/Base/UserDefaults.h"
#include "lumetric/Platform/Services/Leaftools/LTAppGroup.h"
#include "lumetric/Platform/Services/Vantix/VTXAcknowledgePrivacyTask.h"
#include "lumetric/Platform/Tallykit/AccessQueue.h"

namespace lumetric {
namespace {

constexpr std::string_view batchDebuggingKey = "RDTallykitEnableBatchDebugging";
constexpr std::size_t maxEventsPerBatch = 50;

void checkPrivacyAcknowledgement() {
  if (!vantix::acknowledgementNeeded(leaftools::LTOnboardingReaderyBundleID())) {
    tallykit::TrackingConsent::shared().allow();
  }
}

void schedulePrivacyCheck() {
  GlobalQueue::async(checkPrivacyAcknowledgement);
}

std::shared_ptr<DebugEventProcessor> makeDebugProcessor() {
  return UserDefaults::standard().boolean(LMTallykitUseDebugProcessor)
             ? std::make_shared<DebugEventProcessor>()
             : nullptr;
}

}  // namespace

AppManager& AppManager::shared() {
  static const Immortal<std::shared_ptr<AppManager>> manager(create());
  return **manager;
}

std::shared_ptr<AppManager> AppManager::create() {
  return std::shared_ptr<AppManager>(new AppManager);
}

AppManager::AppManager()
    : debugProcessor_(makeDebugProcessor()),
      appSessionManager_(tallykit::AccessQueue::background(),
                         tallykit::TrackingConsent::shared(),
                         tallykit::CrashDetector::shared()),
      client_(mainBundle()),
      privacyObservation_(NotificationCenter::default_().addObserver(
          LMPrivacyAcknowledgementChanged, schedulePrivacyCheck)) {
  schedulePrivacyCheck();
}

void AppManager::privacyAcknowledgementNotification() const {
  schedulePrivacyCheck();
}

void AppManager::startAppSession(std::string applicationGroupIdentifier, bool enableUploads) {
  target_.withLock([&](Target& target) {
    target = {target.startNumber + 1, std::move(applicationGroupIdentifier), std::nullopt};
  });

  if (enableUploads) {
    const auto config =
        tallykit::UploadBatchEventConfig::default_()
            .withDebuggingEnabled(UserDefaults::standard().boolean(batchDebuggingKey))
            .withMaxEventsPerSessionBatch(maxEventsPerBatch);
    const tallykit::FlushManager flushManager(appSessionManager_,
                                              client_,
                                              shared_from_this(),
                                              tallykit::ContentType::json,
                                              config,
                                              tallykit::URLSessionUploadClientFactory());
    uploads_.set(Uploads{config, flushManager});
  }
  appSessionManager_.startAppSession();

  // Last, so that its flush finds the flush manager.
  GlobalQueue::async(
      [self = shared_from_this(), place = tallykit::AccessQueue::background().here()] {
        self->setupUploadTarget(place, {}, Asker::library);
      });
}

void AppManager::appSessionDidTerminate() {
  appSessionManager_.appSessionDidTerminate();
}

std::future<void> AppManager::flush() {
  return futureOf([this](Completion completion) { flush(std::move(completion)); });
}

void AppManager::flush(Completion completion) {
  flush(std::move(completion), Asker::host);
}

void AppManager::flushAfterSessionEnd(Completion completion) {
  flush(std::move(completion), Asker::library);
}

void AppManager::flush(Completion completion, Asker asker) {
  // Without any thread, whoever waited might wait for ever. The flush itself is still queued.
  if (!awaitThreads(Seconds::zero())) {
    completion();
  }
  // Where the caller stands among the events decides what the flush takes, also after a wait for
  // the address.
  const Place place = tallykit::AccessQueue::background().here();
  if (target_.get().url) {
    flushQueue(place, std::move(completion), asker);
    return;
  }
  // The address is not known yet, or could not be found last time.
  GlobalQueue::async(
      [self = shared_from_this(), place, completion = std::move(completion), asker]() mutable {
        self->setupUploadTarget(place, std::move(completion), asker);
      });
}

void AppManager::flushQueue(Place place, Completion completion, Asker asker) const {
  if (const auto uploads = uploads_.get()) {
    uploads->flushManager.flush(place, std::move(completion), asker);
  }
}

std::optional<tallykit::UploadBatchEventConfig> AppManager::uploadBatchEventConfig() const {
  const auto uploads = uploads_.get();
  return uploads ? std::optional(uploads->config) : std::nullopt;
}

std::optional<std::string> AppManager::applicationGroupIdentifier() const {
  return target_.get().applicationGroupIdentifier;
}

}  // namespace lumetric
