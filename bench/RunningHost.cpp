#include "RunningHost.h"

#include <stdexcept>

#include "Support/Patience.h"
#include "lumetric/Core/AppManager.h"
#include "lumetric/Platform/Services/Leaftools/LTBag.h"
#include "lumetric/Platform/Services/Vantix/VTXAcknowledgePrivacyTask.h"

namespace lumetric::bench {
namespace {

struct Consent final : vantix::VTXAcknowledgePrivacyTask {
  bool acknowledgementNeeded(const std::string& /*identifier*/) const override { return false; }
};

}  // namespace

RunningHost::RunningHost() {
  leaftools::setTallykitURL(URL::parse(server_.url()).value());
  services::replace<vantix::VTXAcknowledgePrivacyTask>(std::make_shared<Consent>());
  AppManager::shared().startAppSession("group.bench", /*enableUploads=*/true);

  controller_ = AnalyticsController::create();
  controller_->start();
  session_ = controller_->newSessionAssertion();
  tracker_ = controller_->applicationTracker()->chain("Reader");

  // Start-up is over when a first event has arrived.
  tracker_->submitAppSessionStartEvent();
  const auto fetched = std::make_shared<std::promise<void>>();
  controller_->performAfterPrivateDataFetched([fetched] { fetched->set_value(); });
  fetched->get_future().wait();
  deliver(1);
}

RunningHost::~RunningHost() {
  session_.reset();
  controller_->waitForSessionEnd(test::patience);
  AppManager::shared().flush().wait();
}

void RunningHost::deliver(std::size_t count) {
  emitted_ += count;
  AppManager::shared().flush().wait();
  if (!server_.waitForEvents(emitted_, test::patience) || server_.eventCount() != emitted_) {
    throw std::runtime_error("the collector did not receive exactly the events that were emitted");
  }
}

}  // namespace lumetric::bench
