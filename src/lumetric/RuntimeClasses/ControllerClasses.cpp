/*
 * Gives the analytics controller, the application manager and the protocols a host implements
 * their runtime names. Most selectors are bound directly to members; small free functions stand in
 * where an argument by name differs from the native one, such as an address sent as text, a
 * timeout sent as a plain number or a completion that may be absent. The protocols are entered
 * before the controller, which then declares by name which of them it adopts.
 */
#include "lumetric/Core/AnalyticsController.h"
#include "lumetric/Core/AppManager.h"
#include "lumetric/RuntimeClasses/Arguments.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {
namespace {

using Controller = AnalyticsController;
using Text = std::optional<std::string>;

// These are interfaces the library calls or reads, so the selectors name what a host object
// answers to. Selector and member may differ in name:
// `analyticsController:resetSessionWithCompletion:` leads to `resetSession`.
void registerHostProtocols(runtime::Registry& registry) {
  using Delegate = AnalyticsControllerDelegate;
  registry.add<Delegate>("LMAnalyticsControllerDelegate")
      .method("additionalEventProcessors", &Delegate::additionalEventProcessors)
      .method("analyticsControllerWillStartSession:",
              &Delegate::analyticsControllerWillStartSession)
      .method("analyticsControllerDidStartSession:", &Delegate::analyticsControllerDidStartSession)
      .method("analyticsControllerWillEndSession:", &Delegate::analyticsControllerWillEndSession)
      .method("analyticsControllerDidEndSession:", &Delegate::analyticsControllerDidEndSession)
      .method("analyticsController:resetSessionWithCompletion:", &Delegate::resetSession)
      .method("analyticsSessionDataForKey:", &Delegate::analyticsSessionData)
      .method("analyticsSessionDataIsMainWindow", &Delegate::analyticsSessionDataIsMainWindow)
      .method("analyticsSessionDataIsParallel", &Delegate::analyticsSessionDataIsParallel);

  using Provider = AnalyticsControllerConfigurationProvider;
  registry.add<Provider>("LMAnalyticsControllerConfigurationProvider")
      .method("analyticsControllerConfigurationForKey:",
              &Provider::analyticsControllerConfiguration);

  registry.add<LMUserConfiguration>("LMUserConfiguration")
      .method("userID", &LMUserConfiguration::userID)
      .method("setUserID:", &LMUserConfiguration::setUserID);

  // The provider that comes along is of no interest.
  using Counting = leaftools::LTCountingAssertionProviderDelegate;
  // Lambdas are used because the native operations take no argument while the selectors carry one;
  // each lambda accepts it as a `Value` and drops it.
  registry.add<Counting>("LTCountingAssertionProviderDelegate")
      .method("countingAssertProviderTransitionToNonZero:",
              [](Counting& delegate, const Value&) {
                delegate.countingAssertProviderTransitionToNonZero();
              })
      .method("countingAssertProviderTransitionToZero:", [](Counting& delegate, const Value&) {
        delegate.countingAssertProviderTransitionToZero();
      });
}

/// An address travels as its text. If it is refused, `app` still says how the session was started.
void setReferral(Controller& controller, const Text& address, const std::string& app) {
  // A null address is refused here, before the controller is touched. One that is present but
  // cannot be parsed gives an empty `url` and goes on.
  const std::optional<URL> url = URL::parse(*required(address));
  controller.setReferral(url, app);
  // Must stay after `setReferral`, since it throws when `url` is empty. With an unreadable address
  // and the app "mail", the controller first receives no URL and "mail", and only then does the
  // caller get `refusedArgument`.
  accepted(url);
}

// An absent completion turns into an empty `std::function`, so leaving it out is not refused,
// unlike a null address in `setReferral`.
void resetPrivateData(Controller& controller, const std::optional<std::function<void()>>& done) {
  controller.resetPrivateData(done.value_or(nullptr));
}

// The number is taken as seconds without scaling, so 1.5 becomes `Seconds(1.5)`, and the
// controller's own answer is passed back unchanged.
bool waitForSessionEnd(Controller& controller, double timeout) {
  return controller.waitForSessionEnd(Seconds(timeout));
}

void registerController(runtime::Registry& registry) {
  // `init` is a class method because `Controller::create` both makes and returns the object, so
  // there is no instance to call it on beforehand.
  registry.add<Controller>("LMAnalyticsController")
      .classMethod("init", [] { return Controller::create(); })
      .method("start", &Controller::start)
      .method("applicationTracker", &Controller::applicationTracker)
      .method("setApplicationTracker:", &Controller::setApplicationTracker)
      .method("delegate", &Controller::delegate)
      .method("setDelegate:", &Controller::setDelegate)
      .method("configurationProvider", &Controller::configurationProvider)
      .method("setConfigurationProvider:", &Controller::setConfigurationProvider)
      .method("userConfiguration", &Controller::userConfiguration)
      .method("setUserConfiguration:", &Controller::setUserConfiguration)
      .method("waitForSessionEnd:", waitForSessionEnd)
      .method("setReferralURL:app:", setReferral)
      .method("setTreatmentData:", &Controller::setTreatmentData)
      .method("appendUserExperience:", &Controller::appendUserExperience)
      .method("setLaunchedFromShortcutItem", &Controller::setLaunchedFromShortcutItem)
      .method("unsetLaunchedFromShortcutItem", &Controller::unsetLaunchedFromShortcutItem)
      .method("refreshSessionDataIfActive", &Controller::refreshSessionDataIfActive)
      .method("resetPrivateData:", resetPrivateData);
  // Adoption goes by text, not by type, so the compiler does not notice a misspelt or renamed
  // class here. The third name must match the one entered in `registerHostProtocols`.
  registry.adopt("LMAnalyticsController", "LMTrackerSessionOperationDelegate");
  registry.adopt("LMAnalyticsController", "LMPrivateDataSourceDelegate");
  registry.adopt("LMAnalyticsController", "LTCountingAssertionProviderDelegate");

  // Scripts are offered these two selectors rather than the whole class. Each is spelt as in the
  // list above, colon included.
  registry.addScriptExport("LMAnalyticsControllerJS",
                           "LMAnalyticsController",
                           {"applicationTracker", "appendUserExperience:"});
}

// `sharedManager` turns the reference from `shared()` into an owning pointer with
// `shared_from_this`, so the caller shares ownership of the one manager. `url` travels as its
// absolute text, as addresses do elsewhere in these classes.
void registerAppManager(runtime::Registry& registry) {
  registry.add<AppManager>("LMAppManager")
      .classMethod("init", &AppManager::create)
      .classMethod("sharedManager", [] { return AppManager::shared().shared_from_this(); })
      .method("startAppSessionWithApplicationGroupIdentifier:enableUploads:",
              &AppManager::startAppSession)
      .method("appSessionDidTerminate", &AppManager::appSessionDidTerminate)
      .method(
          "privacyAcknowledgementNotification:",
          [](AppManager& manager, const Value&) { manager.privacyAcknowledgementNotification(); })
      .method("url", [](AppManager& manager) { return manager.url().absoluteString(); })
      .method("name", &AppManager::name)
      .method("sharedContainerIdentifier", &AppManager::sharedContainerIdentifier);
}

}  // namespace

void registerControllerClasses(runtime::Registry& registry) {
  registerHostProtocols(registry);
  registerController(registry);
  registerAppManager(registry);
}

}  // namespace lumetric
