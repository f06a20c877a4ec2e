#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "lumetric/Core/AnalyticsKeys.h"
#include "lumetric/Platform/Base/Completion.h"
#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/NotificationCenter.h"
#include "lumetric/Platform/Tallykit/Upload/FlushManager.h"

namespace lumetric {

class DebugEventProcessor;

/// `LMAppManager`: what all of a process's analytics share. It decides whether events may leave the
/// device and where they go, and sends them.
///
/// They may leave once the privacy service says that no acknowledgement is needed. That is asked
/// when the manager is made, and whenever `LMPrivacyAcknowledgementChanged` is posted on the
/// default notification centre. Consent is never withdrawn.
///
/// Any thread may call any operation.
class AppManager final : public tallykit::TKEndpointType,
                         public std::enable_shared_from_this<AppManager> {
 public:
  /// The manager that controllers use. It is made on first use, so install the host's services and
  /// bundle before that, and it is never destroyed.
  static AppManager& shared();

  /// A further manager, of which no controller knows.
  [[nodiscard]] static std::shared_ptr<AppManager> create();

  /// Call it at launch, before the controller's `start`. In the background it finds the upload
  /// address, and sends what earlier runs have left. The processes of one application group share
  /// their queue of events and some settings.
  ///
  /// It may be called again. Uploads that an earlier call has enabled stay so.
  void startAppSession(std::string applicationGroupIdentifier, bool enableUploads);

  /// Call it last, after the controller's `waitForSessionEnd`. It saves the events submitted so
  /// far, and does not wait for the network.
  void appSessionDidTerminate();

  /// Tries to send the events submitted so far, at once, also during a pause after a failure. It is
  /// done when they are sent, or have to stay queued. There is no need to call it: every session's
  /// end is followed by a flush.
  ///
  /// A callback may wait for it, also a processor's on the access queue. There it takes what came
  /// before the event or session change that the processor is told of, and that one too, since the
  /// upload processor hears of it first; and meanwhile every later event waits, for as long as the
  /// network takes.
  std::future<void> flush();
  void flush(Completion completion);

  /// The flush that follows a session's end. A pause after a failure holds it back, as it does the
  /// library's other attempts.
  void flushAfterSessionEnd(Completion completion);

  /// The upload address: that of the `kLMEnvironment` setting, or else the configuration bag's.
  /// Until it has been found, the one that was found last time, or else the production address.
  [[nodiscard]] URL url() const override;

  /// "readery-dev" or "readery-qa" in those environments, and "readery-bag" in any other.
  [[nodiscard]] std::string name() const override;

  /// Both are absent before `startAppSession`.
  [[nodiscard]] std::optional<std::string> applicationGroupIdentifier() const;
  [[nodiscard]] std::optional<std::string> sharedContainerIdentifier() const override;

  /// Asks the privacy service again, in the background.
  void privacyAcknowledgementNotification() const;

  // What a controller takes when it starts.

  [[nodiscard]] const tallykit::AppSessionManager& appSessionManager() const {
    return appSessionManager_;
  }
  [[nodiscard]] const tallykit::Client& client() const { return client_; }

  /// Absent until uploads have been enabled.
  [[nodiscard]] std::optional<tallykit::UploadBatchEventConfig> uploadBatchEventConfig() const;

  /// Null unless `LMTallykitUseDebugProcessor` was set when the manager was made.
  [[nodiscard]] const std::shared_ptr<DebugEventProcessor>& debugProcessor() const {
    return debugProcessor_;
  }

 private:
  /// Where uploads go, since the latest start.
  struct Target {
    std::uint64_t startNumber = 0;
    std::optional<std::string> applicationGroupIdentifier;
    std::optional<URL> url;
  };

  struct Uploads {
    tallykit::UploadBatchEventConfig config;
    tallykit::FlushManager flushManager;
  };

  AppManager();

  using Asker = tallykit::FlushManager::Asker;
  using Place = tallykit::FlushManager::Place;

  void flush(Completion completion, Asker asker);
  void setupUploadTarget(Place place, Completion completion, Asker asker);
  void storeUploadTarget(const URL& url, std::uint64_t startNumber);
  void flushQueue(Place place, Completion completion, Asker asker) const;

  const std::shared_ptr<DebugEventProcessor> debugProcessor_;
  const tallykit::AppSessionManager appSessionManager_;
  const tallykit::Client client_;
  const NotificationCenter::Observation privacyObservation_;

  Guarded<Target> target_;
  Guarded<std::optional<Uploads>> uploads_;
};

}  // namespace lumetric
