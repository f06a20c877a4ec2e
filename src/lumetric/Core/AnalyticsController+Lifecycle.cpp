#include <cassert>
#include <chrono>

#include "lumetric/Core/AnalyticsController.h"
#include "lumetric/Core/AppManager.h"
#include "lumetric/Core/Internal/ControllerState.h"
#include "lumetric/Core/Logger.h"
#include "lumetric/Platform/Base/Clock.h"
#include "lumetric/Platform/Base/Random.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {
namespace {

/// A longer timeout is as good as none, and its deadline might not fit the clock.
constexpr Seconds longestTimeout = std::chrono::years(100);

}  // namespace

std::shared_ptr<leaftools::LTAssertion> AnalyticsController::newSessionAssertion() {
  const auto& provider = state_->assertionProvider;
  return provider ? provider->newAssertion() : nullptr;
}

std::shared_ptr<leaftools::LTAssertion> AnalyticsController::newSessionExtendingAssertion() {
  const auto& provider = state_->assertionProvider;
  return provider ? provider->newExtendingAssertion() : nullptr;
}

std::optional<Date> AnalyticsController::sessionStartTime() const {
  return state_->sessionStartTime.get();
}

void AnalyticsController::countingAssertProviderTransitionToNonZero() {
  Logger::analyticsController().info("Session Start");
  if (state_->workQueue.isCurrent()) {
    // Starting at once would overtake an end that is queued, or cut into the step under way.
    state_->enqueue(&State::startSession);
  } else {
    state_->workQueue.sync([this] { state_->startSession(); });
  }
}

void AnalyticsController::countingAssertProviderTransitionToZero() {
  Logger::analyticsController().info("Session End");
  state_->tellDelegate(&AnalyticsControllerDelegate::analyticsControllerWillEndSession);
  state_->enqueue(&State::endSession);
}

bool AnalyticsController::waitForSessionEnd(Seconds timeout) {
  const Logger& log = Logger::analyticsController();
  log.info("waitForSessionEnd timeout is: %f", timeout.count());
  const auto began = std::chrono::steady_clock::now();

  const auto isInactive = [this] { return state_->sessionState == State::SessionState::inactive; };
  std::unique_lock lock(state_->sessionStateMutex);
  // Only the work queue changes the state, so there it would wait in vain.
  if (timeout != Seconds::zero() && !state_->workQueue.isCurrent()) {
    const bool isLimited = timeout > Seconds::zero() && timeout < longestTimeout;
    state_->sessionStateChanged.wait_for(lock, isLimited ? timeout : longestTimeout, isInactive);
  }
  const bool hasEnded = isInactive();
  lock.unlock();

  log.info("waitForSessionEnd took: %f", Seconds(std::chrono::steady_clock::now() - began).count());
  return hasEnded;
}

void AnalyticsController::State::startSession() {
  assert(workQueue.isCurrent());
  ++sessionNumber;

  tellDelegate(&Delegate::analyticsControllerWillStartSession);
  if (const auto manager = sessionManager.get()) {
    manager->start(tallykit::SessionKind::userEvents, makeUUID(), currentTime(), std::nullopt);
  }
  sessionStartTime.set(currentTime());
  tellDelegate(&Delegate::analyticsControllerDidStartSession);

  if (privateData.isCurrent()) {
    pushSessionData();
    privateDataQueue.resume();
  } else {
    fetchPrivateData();
  }
  setSessionState(SessionState::active);
  submitPendingReset();
}

void AnalyticsController::State::endSession() {
  assert(workQueue.isCurrent());
  setSessionState(SessionState::ending);
  const Date endDate = currentTime();
  concludeFetch();

  const auto reportEnd = [weakSelf = weak_from_this(), number = sessionNumber] {
    if (const auto self = weakSelf.lock()) {
      self->enqueue([number](State& state) { state.sessionDidEnd(number); });
    }
    AppManager::shared().flush([] { Logger::analyticsController().info("Session flushed"); });
  };

  privateDataQueue.suspend();
  if (const auto manager = sessionManager.get()) {
    manager->end(endDate, reportEnd);
  } else {
    reportEnd();
  }
  sessionStartTime.set(std::nullopt);
  referral.reset();
  privateDataQueue.resume();
}

void AnalyticsController::State::sessionDidEnd(std::uint64_t number) {
  // By now the state may be that of a newer session.
  if (number == sessionNumber) {
    setSessionState(SessionState::inactive);
  }
  tellDelegate(&Delegate::analyticsControllerDidEndSession);
}

void AnalyticsController::State::setSessionState(SessionState state) {
  assert(workQueue.isCurrent());
  const std::lock_guard lock(sessionStateMutex);
  if (std::exchange(sessionState, state) != state) {
    sessionStateChanged.notify_all();
  }
}

void AnalyticsController::State::tellDelegate(
    void (Delegate::*member)(AnalyticsController&)) const {
  const auto sender = controller.lock();
  const auto listener = delegate.get().lock();
  if (sender && listener) {
    shielded("the controller's delegate", [&] { ((*listener).*member)(*sender); });
  }
}

}  // namespace lumetric
