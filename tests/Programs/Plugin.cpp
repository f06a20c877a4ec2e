// The part of a host that uses the library. PluginLoaderMain.cpp loads it, and unloads it again.

#include "lumetric/Core/AnalyticsController.h"
#include "lumetric/Core/AppManager.h"
#include "lumetric/Platform/Runtime/Runtime.h"
#include "lumetric/Platform/Services/Leaftools/LTBag.h"

using namespace lumetric;

/// Ends one session, whose upload to `url` then begins, and returns what keeps a second one open.
/// It leaves no object of its own making with the library, since this code is about to disappear.
extern "C" void* startReporting(const char* url) {
  leaftools::setTallykitURL(URL::parse(url).value());
  tallykit::TrackingConsent::shared().allow();
  AppManager::shared().startAppSession("group.test", /*enableUploads=*/true);

  const auto controller =
      runtime::call("LMAnalyticsController", "init").value.object<AnalyticsController>();
  controller->start();

  auto session = controller->newSessionAssertion();
  controller->applicationTracker()->submitAppSessionStartEvent();
  session.reset();

  session = controller->newSessionAssertion();
  controller->applicationTracker()->submitAppSessionStartEvent();
  return new Array{controller, session};
}
