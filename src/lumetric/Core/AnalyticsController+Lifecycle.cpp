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

/// The delegate may in turn be waiting for a thread that waits for it to hear of a release.
constexpr std::chrono::seconds releasePatience(1);

}  // namespace

std::shared_ptr<leaftools::LTAssertion> AnalyticsController::newSessionAssertion() {
  if (!state_->assertionProvider) {
    return nullptr;
  }
  state_->awaitReleasedSession();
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
  if (!state.isOnOwnQueue()) {
    state.workQueue.sync([&] {
      state.tellDelegate(&State::Delegate::analyticsControllerWillStartSession);
      state.sessionDidStart(*state.ensureSession());
    });
    return;
  }

  // The delegate hears of this start late, perhaps after the session. If it takes a short assertion
  // at each start, that starts another, which must last until it has heard or there is no end to
  // it.
  const bool isEcho = state.workQueue.isCurrent() && state.isTellingOfAStartLate;
  state.enqueue([session = state.ensureSession(),
                 extension = isEcho ? newSessionExtendingAssertion() : nullptr](State& self) {
    self.isTellingOfAStartLate = true;
    self.tellDelegate(&State::Delegate::analyticsControllerWillStartSession);
    self.sessionDidStart(*session);
    self.isTellingOfAStartLate = false;
  });
}

void AnalyticsController::countingAssertProviderTransitionToZero() {
  Logger::analyticsController().info("Session End");
  const auto session = state_->locked([&] {
    state_->releasingThread = std::this_thread::get_id();
    return state_->current;
  });
  state_->tellDelegate(&AnalyticsControllerDelegate::analyticsControllerWillEndSession);
  state_->closeSession(session, /*mayOpenNext=*/true);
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
    state_->sessionStateChanged.wait_for(lock, isLimited ? timeout : longestTimeout, isInactive);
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

void AnalyticsController::State::closeSession(const std::shared_ptr<Session>& session,
                                              bool mayOpenNext) {
  const Date now = currentTime();
  inCallOrder([&] {
    if (session != current || !session->hasOpened()) {
      return;
    }
    current = std::make_shared<Session>(Session{.lasting = session->lasting});
    releasingThread = {};
    ++endingSessions;

    // Whoever has taken an assertion meanwhile may be reporting already. So the next session's
    // start comes first, which ends this one and leaves no gap between the two.
    if (mayOpenNext && assertionProvider->isNonZero()) {
      openSession(now);
    }
    if (session->manager && session->manager != current->manager) {
      session->manager->end(now, {});
    }
    enqueue(&State::endSession, session);
  });
  sessionStateChanged.notify_all();
}

void AnalyticsController::State::awaitReleasedSession() {
  std::unique_lock lock(mutex);
  const std::shared_ptr<Session> session = current;
  const auto isOver = [&] {
    return current != session || sessionState() != SessionState::released;
  };
  if (!isOnOwnQueue() && releasingThread != std::this_thread::get_id()) {
    sessionStateChanged.wait_for(lock, releasePatience, isOver);
  }
  // Cutting the delegate short is better than giving the old user anything of the new.
  if (session->isOvertaken) {
    lock.unlock();
    closeSession(session, /*mayOpenNext=*/true);
  }
}

bool AnalyticsController::State::isOnOwnQueue() const {
  return workQueue.isCurrent() || tallykit::AccessQueue::background().isCurrent();
}

AnalyticsController::State::SessionState AnalyticsController::State::sessionState() const {
  if (current->hasOpened()) {
    return assertionProvider->isNonZero() ? SessionState::active : SessionState::released;
  }
  return endingSessions > 0 ? SessionState::ending : SessionState::inactive;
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
  sessionStateChanged.notify_all();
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
