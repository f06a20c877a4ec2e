#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Support/CapturedLog.h"
#include "Support/Patience.h"
#include "Support/RecordingProcessor.h"
#include "Support/TemporaryHome.h"
#include "collector/Collector.h"
#include "lumetric/Core/AnalyticsController.h"
#include "lumetric/Core/AppManager.h"
#include "lumetric/Platform/Services/Vantix/VTXAcknowledgePrivacyTask.h"

namespace lumetric::test {

struct FakePrivacyTask final : vantix::VTXAcknowledgePrivacyTask {
  bool acknowledgementNeeded(const std::string& /*identifier*/) const override { return needed; }

  std::atomic<bool> needed = false;
};

/// All that a host implements for a controller. It logs each call that it hears: "Host: willStart",
/// "didStart", "willEnd", "didEnd", "resetSession" and "setUserID".
class ControllerHost final : public AnalyticsControllerDelegate,
                             public AnalyticsControllerConfigurationProvider,
                             public LMUserConfiguration {
 public:
  // Set these while the controller has nothing to do.
  Dictionary answers;  ///< For the keys of session data and of configuration.
  std::vector<std::shared_ptr<Object>> processors;
  std::function<void(std::string_view call)> onCall;  ///< Runs before the call is logged.

  std::optional<std::string> userID() const override { return userID_.get(); }

 private:
  std::vector<std::shared_ptr<Object>> additionalEventProcessors() override { return processors; }
  void analyticsControllerWillStartSession(AnalyticsController&) override { hear("willStart"); }
  void analyticsControllerDidStartSession(AnalyticsController&) override { hear("didStart"); }
  void analyticsControllerWillEndSession(AnalyticsController&) override { hear("willEnd"); }
  void analyticsControllerDidEndSession(AnalyticsController&) override { hear("didEnd"); }
  void resetSession(AnalyticsController&, Completion) override { hear("resetSession"); }
  bool analyticsSessionDataIsMainWindow() override { return true; }
  Value analyticsSessionData(const std::string& key) override;
  Value analyticsControllerConfiguration(const std::string& key) override;
  void setUserID(std::optional<std::string> userID) override;
  void hear(std::string_view call) const;

  Guarded<std::optional<std::string>> userID_;
};

/// An event as the collector has received it.
struct DeliveredEvent {
  std::string name;
  JSON data;
  JSON ownSessionData;  ///< The `onlyOnce` session records that it took.
  std::string sessionID;
  JSON context;  ///< The "sessionData" of its batch.
};

/// The whole library as a host runs it, with consent, in an empty home, uploading to a collector on
/// the loopback interface. It uses the shared app manager, so each test needs its own process.
class ControllerFixture : public testing::Test {
 protected:
  static constexpr const char* group = "group.test";

  ControllerFixture();
  ~ControllerFixture() override;

  /// Starts the app manager and then the controller. Change services and settings before it.
  void launch();

  /// Takes `session`, and waits until the private data has been fetched, if it is the first.
  void startSession();

  /// Releases `session`, and waits until that has ended.
  void endSession();

  /// Runs a whole session, and returns its last context.
  JSON contextOfASession();

  /// The future is ready when the store has answered the writes.
  std::future<void> resetPrivateData();

  /// Submits a "Numbered" event, whose data has the member "number": {"value": `number`}.
  static void submitNumbered(LMTracker& on, int number);

  /// Flushes, and returns all that the collector has accepted, in order.
  std::vector<DeliveredEvent> delivered();

  [[nodiscard]] std::shared_ptr<LMTracker> tracker() const {
    return controller->applicationTracker();
  }

  const TemporaryHome home;
  ScopedLog log;
  ScopedService<vantix::VTXAcknowledgePrivacyTask, FakePrivacyTask> privacy;
  collector::Collector server;

  const std::shared_ptr<RecordingProcessor> processor = std::make_shared<RecordingProcessor>();
  const std::shared_ptr<ControllerHost> host = std::make_shared<ControllerHost>();
  std::shared_ptr<AnalyticsController> controller;
  std::shared_ptr<leaftools::LTAssertion> session;
};

/// The names of events, in their order.
template <class Event>
std::vector<std::string> namesOf(const std::vector<Event>& events) {
  std::vector<std::string> names;
  names.reserve(events.size());
  for (const Event& event : events) {
    names.push_back(event.name);
  }
  return names;
}

}  // namespace lumetric::test
