/*
 * Sets up an analytics controller and gives access to the objects it works with. `connect` comes
 * after construction and ties the shared state back to the controller. `start` then builds a
 * session manager, adds the event processors, and publishes the manager and its tracker for
 * sessions and hosts to use. It reads the delegate and the configuration provider while it runs,
 * so they must be set before it to affect the processors and the jitter.
 */
#include "lumetric/Core/AnalyticsController.h"
#include "lumetric/Core/AppManager.h"
#include "lumetric/Core/DebugEventProcessor.h"
#include "lumetric/Core/Defaults.h"
#include "lumetric/Core/Internal/ControllerState.h"
#include "lumetric/Core/Logger.h"
#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Tallykit/LoggingEventProcessor.h"
#include "lumetric/Platform/Tallykit/Upload/UploadBatchEventProcessor.h"

namespace lumetric {
namespace {

constexpr Seconds flushInterval(60);

// The settings in `Defaults` win over the provider's answers, and these win over the fallbacks:
// jitter off, with bounds of minus and plus the default deviation.
tallykit::TimestampJitter configureTimestampJitter(
    const std::shared_ptr<AnalyticsControllerConfigurationProvider>& provider) {
  // Without a provider the answer is an empty `Value`; like any answer that is not a number, it
  // gives way to the fallback.
  const auto ask = [&](const char* key, Number fallback) {
    const Value answer = shielded("the configuration provider", [&] {
      return provider ? provider->analyticsControllerConfiguration(key) : Value();
    });
    return answer.as<Number>() ? *answer.as<Number>() : fallback;
  };
  const double deviation = tallykit::defaultJitterDeviation;
  const bool enabled = ask(kLMJitterTimestampEnabled, false).boolValue();
  const double lowerBound = ask(kLMJitterTimestampLowerBound, -deviation).doubleValue();
  const double upperBound = ask(kLMJitterTimestampUpperBound, deviation).doubleValue();

  // The provider's three answers are dropped here, also when it has turned jitter off.
  if (Defaults::analyticsJitterSettingsEnabled()) {
    return tallykit::TimestampJitter::enabled(
        static_cast<double>(Defaults::analyticsJitterLowBoundValue()),
        static_cast<double>(Defaults::analyticsJitterUpperBoundValue()));
  }
  return enabled ? tallykit::TimestampJitter::enabled(lowerBound, upperBound)
                 : tallykit::TimestampJitter::disabled();
}

/// Stands in for the upload processor of a controller that was started before the app session:
/// such a host has made a mistake, and hears of each event that it loses by it.
class StartedTooEarly final : public tallykit::EventProcessorType {
 public:
  void process(const tallykit::ProcessEvent& event) override {
    Logger::analyticsController().error(
        "Unable to upload %s: call AppManager::startAppSession() before the controller's start()",
        event.name);
  }
};

void addEventProcessors(const tallykit::ProcessorManager& processors,
                        const std::shared_ptr<AnalyticsControllerDelegate>& delegate) {
  processors.add(std::make_shared<tallykit::LoggingEventProcessor>(
      tallykit::LogFormat::prettyPrintedJSON,
      std::string(Logger::analyticsController().subsystem())));

  AppManager& app = AppManager::shared();
  if (const auto config = app.uploadBatchEventConfig()) {
    processors.add(std::make_shared<tallykit::UploadBatchEventProcessor>(
        app.client(), app.shared_from_this(), tallykit::ContentType::json, *config));
  } else if (!app.applicationGroupIdentifier()) {
    // Reached only when there is neither an upload configuration nor an application group
    // identifier. With the identifier alone, no processor is added for uploading.
    processors.add(std::make_shared<StartedTooEarly>());
  }
  processors.add(app.debugProcessor());

  if (delegate) {
    // The delegate is asked once, during `start`, so processors that it offers later are not
    // picked up.
    for (const auto& object : shielded("the controller's delegate",
                                       [&] { return delegate->additionalEventProcessors(); })) {
      processors.add(std::dynamic_pointer_cast<tallykit::EventProcessorType>(object));
    }
  }
}

}  // namespace

// The queue starts suspended, so blocks given to `performAfterPrivateDataFetched` wait until a
// session's opening or end lets `updatePrivateDataQueue` resume it.
AnalyticsController::AnalyticsController() : state_(std::make_shared<State>()) {
  state_->privateDataQueue.suspend();
}

// This cannot be done in the constructor, where no shared pointer to the controller exists yet. It
// must run before assertions are followed, since they need the provider that is created here.
void AnalyticsController::connect(const std::shared_ptr<AnalyticsController>& controller) {
  State& state = *controller->state_;
  state.controller = controller;
  state.assertionProvider.emplace(controller);
  state.privateDataSource.setDelegate(controller);
}

// `endAtOnce` opens no next session, even if an assertion is still held.
AnalyticsController::~AnalyticsController() {
  // The release of an assertion that is still held will reach nobody.
  state_->endAtOnce();
}

void AnalyticsController::start() {
  using enum tallykit::FlushEvent;
  const tallykit::SessionManagerConfiguration configuration{
      .options = {.gracefulNoSessionEventSubmission = true},
      .flushProcessor =
          tallykit::FlushProcessor{{didStartSession, didEndSession, didLeaveGroup}, flushInterval},
      .timestampJitter = configureTimestampJitter(configurationProvider()),
      .privacyValidationProvider = std::make_shared<tallykit::DisabledPrivacyValidationProvider>()};
  const tallykit::SessionManager manager =
      AppManager::shared().appSessionManager().createSessionManager(configuration);

  // The processors come first, or another thread could submit an event that none of them sees.
  addEventProcessors(manager.processorManager(), delegate());
  // A session takes its manager when it opens, so one that is open before this line goes on
  // without it.
  state_->sessionManager.set(manager);
  setApplicationTracker(std::make_shared<LMTracker>(manager.tracker(), state_->controller));
}

// Null if no delegate was set or if the host has let it go, since setting it here does not keep it
// alive.
std::shared_ptr<AnalyticsControllerDelegate> AnalyticsController::delegate() const {
  return state_->delegate.get().lock();
}

void AnalyticsController::setDelegate(
    const std::shared_ptr<AnalyticsControllerDelegate>& delegate) {
  state_->delegate.set(delegate);
}

std::shared_ptr<AnalyticsControllerConfigurationProvider>
AnalyticsController::configurationProvider() const {
  return state_->configurationProvider.get().lock();
}

void AnalyticsController::setConfigurationProvider(
    const std::shared_ptr<AnalyticsControllerConfigurationProvider>& provider) {
  state_->configurationProvider.set(provider);
}

std::shared_ptr<LMUserConfiguration> AnalyticsController::userConfiguration() const {
  return state_->userConfiguration.get().lock();
}

void AnalyticsController::setUserConfiguration(
    const std::shared_ptr<LMUserConfiguration>& configuration) {
  state_->userConfiguration.set(configuration);
}

// The error is only logged: the caller still gets the null tracker and has to check for it.
std::shared_ptr<LMTracker> AnalyticsController::applicationTracker() const {
  auto tracker = state_->applicationTracker.get();
  if (!tracker) {
    Logger::analyticsController().error(
        "The application tracker is null until start() has been called");
  }
  return tracker;
}

void AnalyticsController::setApplicationTracker(std::shared_ptr<LMTracker> tracker) {
  state_->applicationTracker.set(std::move(tracker));
}

// Empty until `start` has set one.
std::optional<tallykit::SessionManager> AnalyticsController::sessionManager() const {
  return state_->sessionManager.get();
}

}  // namespace lumetric
