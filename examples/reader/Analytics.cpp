#include "Analytics.h"

#include <lumetric/Bridge/SessionBridges.h>
#include <lumetric/Core/AppManager.h>
#include <lumetric/Platform/Base/Bundle.h>
#include <lumetric/Platform/Services/Leaftools/LTBag.h>
#include <lumetric/Platform/Services/Vantix/VTXAcknowledgePrivacyTask.h>

namespace reader {
namespace {

using namespace lumetric;

/// Nothing leaves the device without this. A real host answers what its user has chosen.
class Consent final : public vantix::VTXAcknowledgePrivacyTask {
  bool acknowledgementNeeded(const std::string& /*privacyIdentifier*/) const override {
    return false;
  }
};

/// Gives each session its first and last event, and tells the controller what only the host knows.
class SessionDelegate final : public AnalyticsControllerDelegate {
  void analyticsControllerDidStartSession(AnalyticsController& controller) override {
    controller.applicationTracker()->submitAppSessionStartEvent();
    controller.applicationTracker()->timeAppSessionEndEvent();
  }

  void analyticsControllerWillEndSession(AnalyticsController& controller) override {
    controller.applicationTracker()->pushSessionEndReasonData(BridgedEndReasonType::backgrounded);
  }

  Value analyticsSessionData(const std::string& key) override {
    if (key == LMSessionDataKeyStoreFrontID) {
      return "example-store";
    }
    if (key == LMSessionDataKeyLaunchType) {
      return rawValue(BridgedLaunchType::cold);
    }
    return nullptr;
  }

  bool analyticsSessionDataIsMainWindow() override { return true; }
};

}  // namespace

Analytics::Analytics(const URL& collector) : delegate_(std::make_shared<SessionDelegate>()) {
  // 1. What the library needs to know of its host.
  setMainBundle({.identifier = "org.example.reader", .shortVersion = "1.0", .version = "42"});
  leaftools::setTallykitURL(collector);
  services::replace<vantix::VTXAcknowledgePrivacyTask>(std::make_shared<Consent>());

  // 2. The process's uploads.
  AppManager::shared().startAppSession("group.org.example.reader", /*enableUploads=*/true);

  // 3. The controller of its sessions.
  controller_ = AnalyticsController::create();
  controller_->setDelegate(delegate_);
  controller_->start();
}

Analytics::~Analytics() {
  controller_->waitForSessionEnd(Seconds(5));
  AppManager::shared().appSessionDidTerminate();
}

}  // namespace reader
