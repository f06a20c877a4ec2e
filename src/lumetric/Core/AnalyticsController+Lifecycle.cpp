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
  if (!state_->assertionProvider) {
    return nullptr;
  }
  auto assertion = state_->assertionProvider->newAssertion();
  // Its transition may be left to a thread that is reporting another, for which it must not wait.
  state_->ensureSession();
  return assertion;
}

std::shared_ptr<leaftools::LTAssertion> AnalyticsController::newSessionExtendingAssertion() {
  const auto& provider = state_->assertionProvider;
  return provider ? provider->newExtendingAssertion() : nullptr;
}

std::optional<Date> AnalyticsController::sessionStartTime() const {
  return state_->locked([&] { return state_->current->startTime; });
}

void AnalyticsController::countingAssertProviderTransitionToNonZero() {
  Logger::analyticsController().info("Session Start");
  State& state = *state_;
  const auto willStart = [](State& self) {
    self.locked([&] { self.privateData.forgetUnlessCurrent(); });
    self.tellDelegate(&State::Delegate::analyticsControllerWillStartSession);
  };

  // Neither queue can wait for the work queue, where the delegate may be waiting for it in turn.
  if (state.workQueue.isCurrent() || tallykit::AccessQueue::background().isCurrent()) {
    state.enqueue(willStart);
    state.enqueue(&State::sessionDidStart, state.ensureSession());
  } else {
    state.workQueue.sync([&] {
      willStart(state);
      state.sessionDidStart(*state.ensureSession());
    });
  }
}

void AnalyticsController::countingAssertProviderTransitionToZero() {
  Logger::analyticsController().info("Session End");
  state_->tellDelegate(&AnalyticsControllerDelegate::analyticsControllerWillEndSession);
  state_->closeSession(/*mayOpenNext=*/true);
}

bool AnalyticsController::waitForSessionEnd(Seconds timeout) {
  const Logger& log = Logger::analyticsController();
  log.info("waitForSessionEnd timeout is: %f", timeout.count());
  const auto began = std::chrono::steady_clock::now();

  const auto isInactive = [&] { return state_->sessionState() == State::SessionState::inactive; };
  std::unique_lock lock(state_->mutex);
  // An end has to pass the work queue, so there it would wait in vain.
  if (timeout != Seconds::zero() && !state_->workQueue.isCurrent()) {
    const bool isLimited = timeout > Seconds::zero() && timeout < longestTimeout;
    state_->sessionEnded.wait_for(lock, isLimited ? timeout : longestTimeout, isInactive);
  }
  const bool hasEnded = isInactive();
  lock.unlock();

  log.info("waitForSessionEnd took: %f", Seconds(std::chrono::steady_clock::now() - began).count());
  return hasEnded;
}

std::shared_ptr<ControllerSession> AnalyticsController::State::ensureSession() {
  const Date now = currentTime();
  return inCallOrder([&] {
    if (!current->hasOpened()) {
      openSession(now);
    }
    return current;
  });
}

void AnalyticsController::State::openSession(Date now) {
  current->startTime = now;
  current->identifier = makeUUID();
  current->manager = sessionManager.get();
  findIdentity();
  if (current->manager) {
    current->manager->start(tallykit::SessionKind::userEvents,
                            current->identifier,
                            now,
                            std::nullopt,
                            {.pushes = takeReferralPushes(), .awaitsConclusion = true});
  }
}

void AnalyticsController::State::closeSession(bool mayOpenNext) {
  const Date now = currentTime();
  inCallOrder([&] {
    if (!current->hasOpened()) {
      return;
    }
    const auto closed =
        std::exchange(current, std::make_shared<Session>(Session{.lasting = current->lasting}));
    ++endingSessions;

    // Whoever has taken an assertion meanwhile may be reporting already. So the next session's
    // start comes first, which ends this one and leaves no gap between the two.
    if (mayOpenNext && assertionProvider->isNonZero()) {
      openSession(now);
    }
    if (closed->manager && closed->manager != current->manager) {
      closed->manager->end(now, {});
    }
    enqueue(&State::endSession, closed);
  });
}

AnalyticsController::State::SessionState AnalyticsController::State::sessionState() const {
  if (current->hasOpened()) {
    return SessionState::active;
  }
  return endingSessions > 0 ? SessionState::ending : SessionState::inactive;
}

/// False from the moment that the host lets go, though the delegate may still be hearing of it.
bool AnalyticsController::State::isSessionHeld() const {
  return current->hasOpened() && assertionProvider->isNonZero();
}

void AnalyticsController::State::sessionDidStart(Session& session) {
  assert(workQueue.isCurrent());
  tellDelegate(&Delegate::analyticsControllerDidStartSession);
  pushSessionDataIfUserIsKnown(session);
  resumePrivateDataQueue();

  const Date now = currentTime();
  inCallOrder([&] { submitPendingReset(now); });
}

void AnalyticsController::State::endSession(Session& session) {
  assert(workQueue.isCurrent());
  // A session that has ended before the store answered still gets its context: with the user's
  // identifier if that comes in time, and otherwise without.
  const PrivateDataFetch& fetch = session.fetch;
  if (fetch.answer.valid() &&
      fetch.answer.wait_until(fetch.deadline) == std::future_status::ready) {
    storeFetchedPrivateData(session);
  }
  if (!session.hasContext) {
    pushSessionData(session);
  }
  resumePrivateDataQueue();

  const auto reportEnd = [weakSelf = weak_from_this()] {
    if (const auto self = weakSelf.lock()) {
      self->enqueue([](State& state) { state.sessionDidEnd(); });
    }
    AppManager::shared().flush([] { Logger::analyticsController().info("Session flushed"); });
  };
  if (session.manager) {
    session.manager->conclude(session.identifier, reportEnd);
  } else {
    reportEnd();
  }
}

void AnalyticsController::State::sessionDidEnd() {
  locked([&] { --endingSessions; });
  sessionEnded.notify_all();
  tellDelegate(&Delegate::analyticsControllerDidEndSession);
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
