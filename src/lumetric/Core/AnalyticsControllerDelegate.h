#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/Core/AnalyticsKeys.h"
#include "lumetric/Platform/Base/Completion.h"
#include "lumetric/Platform/Base/Object.h"
#include "lumetric/Platform/Base/Value.h"

// What a host implements for its controller, which holds all three weakly.
namespace lumetric {

class AnalyticsController;

/// `LMAnalyticsControllerDelegate`: hears of sessions, and answers for their context. As it stands
/// it does and knows nothing; a host overrides what it needs.
///
/// Unless an operation says otherwise it is called on the controller's work queue, for which the
/// thread that starts a session waits. So it must not wait for that thread in turn.
class AnalyticsControllerDelegate : public virtual Object {
 public:
  /// Asked by `start`, on its caller's thread. Objects that are no `tallykit::EventProcessorType`
  /// are skipped.
  virtual std::vector<std::shared_ptr<Object>> additionalEventProcessors() { return {}; }

  virtual void analyticsControllerWillStartSession(AnalyticsController& /*controller*/) {}

  /// What is submitted from here on belongs to the new session. A session that was started in a
  /// callback is running before the delegate hears of it, and may even be over.
  virtual void analyticsControllerDidStartSession(AnalyticsController& /*controller*/) {}

  /// Called on the thread that released the last assertion. This is the moment to push the records
  /// of the session's last event: whatever is reported until this returns belongs to the ending
  /// session, on any thread. A referral or a reset from here on is the next session's.
  virtual void analyticsControllerWillEndSession(AnalyticsController& /*controller*/) {}

  /// The session's events are safely queued. The next session may have started already.
  virtual void analyticsControllerDidEndSession(AnalyticsController& /*controller*/) {}

  /// The user's private identifiers were changed elsewhere during a session, and the next session
  /// will use the new ones. The host should end this one, build anew the records with pseudonyms
  /// that it keeps, and then call `completion`. Called on a thread of the global queue.
  virtual void resetSession(AnalyticsController& /*controller*/, Completion completion) {
    completion();
  }

  /// The answer for one of the `LMSessionDataKey` constants; null if there is none.
  virtual Value analyticsSessionData(const std::string& /*key*/) { return {}; }
  virtual bool analyticsSessionDataIsMainWindow() { return false; }
  virtual bool analyticsSessionDataIsParallel() { return false; }
};

/// `LMAnalyticsControllerConfigurationProvider`: asked by `start`, on its caller's thread.
class AnalyticsControllerConfigurationProvider : public virtual Object {
 public:
  /// The answer for one of the `kLMJitterTimestamp` constants. Only a number counts.
  virtual Value analyticsControllerConfiguration(const std::string& key) = 0;
};

/// Is told the user's private analytics identifier, on any thread, when that is fetched or changes.
class LMUserConfiguration : public virtual Object {
 public:
  [[nodiscard]] virtual std::optional<std::string> userID() const = 0;

  /// Absent if the secure store could not give one.
  virtual void setUserID(std::optional<std::string> userID) = 0;
};

}  // namespace lumetric
