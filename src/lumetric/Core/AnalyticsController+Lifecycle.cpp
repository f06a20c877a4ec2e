#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstdint>

#include "lumetric/Core/AnalyticsController.h"
#include "lumetric/Core/AppManager.h"
#include "lumetric/Core/Internal/ControllerState.h"
#include "lumetric/Core/Logger.h"
#include "lumetric/Platform/Base/Clock.h"
#include "lumetric/Platform/Base/Random.h"
#include "lumetric/Platform/Base/Services.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {
namespace {

/// A longer timeout is as good as none, and its deadline might not fit the clock.
constexpr Seconds longestTimeout = std::chrono::years(100);

}  // namespace

std::shared_ptr<leaftools::LTAssertion> AnalyticsController::newSessionAssertion() {
  const auto& provider = state_->assertionProvider;
  if (!provider) {
    return nullptr;
  }
  auto assertion = provider->newAssertion();
  // Another thread may have made the count leave zero, and not yet have opened the session that
  // this assertion's events belong to. So this one does, unless it is open.
  state_->followAssertions();
  return assertion;
}

std::shared_ptr<leaftools::LTAssertion> AnalyticsController::newSessionExtendingAssertion() {
  const auto& provider = state_->assertionProvider;
  return provider ? provider->newExtendingAssertion() : nullptr;
}

std::optional<Date> AnalyticsController::sessionStartTime() const {
  return state_->locked([&] { return state_->bound()->startTime; });
}

void AnalyticsController::countingAssertProviderTransitionToNonZero() {
  // This thread's assertion has made the count leave zero. So it waits until the delegate has heard
  // of the start, also if another thread has opened the session meanwhile.
  state_->followAssertions(/*waitsForTheStart=*/true);
}

void AnalyticsController::countingAssertProviderTransitionToZero() {
  state_->followAssertions();
}

bool AnalyticsController::waitForSessionEnd(Seconds timeout) {
  const Logger& log = Logger::analyticsController();
  log.info("waitForSessionEnd timeout is: %f", timeout.count());
  const auto began = std::chrono::steady_clock::now();

  const auto isInactive = [&] { return state_->sessionState() == State::SessionState::inactive; };
  const bool isLimited = timeout > Seconds::zero() && timeout < longestTimeout;
  const auto deadline = began + (isLimited ? timeout : longestTimeout);
  std::unique_lock lock(state_->mutex);
  // An end passes both of the library's queues, so there it would wait in vain. That includes the
  // delegate's callbacks, which have the work queue's turn.
  const bool mayWait = timeout != Seconds::zero() && !state_->isOnOwnQueue();
  // The processors hear of an end just after this does. So it lets them finish, which puts the
  // events on disk, and looks again, since one of them may have started another session, and
  // another end may have come meanwhile, whose processors have not heard of it yet.
  while (mayWait && state_->sessionStateChanged.wait_until(lock, deadline, isInactive)) {
    const std::uint64_t endsBefore = state_->endsReported;
    lock.unlock();
    const Seconds left = deadline - std::chrono::steady_clock::now();
    const bool isHeard = tallykit::AccessQueue::background().drain(left);
    lock.lock();
    if (!isHeard || (isInactive() && state_->endsReported == endsBefore)) {
      break;
    }
  }
  const bool hasEnded = isInactive();
  lock.unlock();

  log.info("waitForSessionEnd took: %f", Seconds(std::chrono::steady_clock::now() - began).count());
  return hasEnded;
}

void AnalyticsController::State::followAssertions(bool waitsForTheStart) {
  // The turn is taken outside the lock, in which it was given its place.
  SerialQueue::Turn turn = inCallOrder([&] { return nextChange(currentTime(), waitsForTheStart); });
  turn.take();
}

SerialQueue::Turn AnalyticsController::State::nextChange(Date now, bool waitsForTheStart) {
  if (ending) {
    // Its end is still to be told, and the next session opens after that. An assertion that comes
    // once willEnd has returned is that next session's, and waits for its start in the same way.
    const bool isTheNexts = waitsForTheStart && ending->hasHeardWillEnd;
    return isTheNexts ? workQueue.turn([] {}) : SerialQueue::Turn();
  }
  const auto period = assertionProvider->period();
  if (current->hasOpened() && current->period != period) {
    beginEnd();
    return workQueue.turn(
        [self = shared_from_this(), session = ending] { self->tellOfEnd(session); });
  }
  if (!current->hasOpened() && period != 0) {
    openSession(now, period);
    return workQueue.turn(
        [self = shared_from_this(), session = current] { self->tellOfStart(*session); });
  }
  // Another thread has opened it, and the start's turn comes before this one.
  return waitsForTheStart && current->hasOpened() ? workQueue.turn([] {}) : SerialQueue::Turn();
}

void AnalyticsController::State::beginEnd() {
  ending = std::exchange(current, std::make_shared<Session>(Session{.lasting = current->lasting}));
  ++endingSessions;
}

void AnalyticsController::State::tellOfStart(Session& session) {
  assert(workQueue.isCurrent());
  Logger::analyticsController().info("Session Start");
  tellDelegate(&Delegate::analyticsControllerWillStartSession);
  tellDelegate(&Delegate::analyticsControllerDidStartSession);
  pushSessionDataIfUserIsKnown(session);
}

void AnalyticsController::State::tellOfEnd(const std::shared_ptr<Session>& session) {
  assert(workQueue.isCurrent());
  Logger::analyticsController().info("Session End");
  // Until this returns, whatever is reported belongs to the ending session, on any thread.
  tellDelegate(&Delegate::analyticsControllerWillEndSession);
  locked([&] { session->hasHeardWillEnd = true; });
  const auto next =
      inCallOrder([&] { return finishEnd(session, currentTime(), /*mayOpenNext=*/true); });
  if (next) {
    tellOfStart(*next);  // In the same turn, so that nothing comes between the two.
  }
}

std::shared_ptr<ControllerSession> AnalyticsController::State::finishEnd(
    const std::shared_ptr<Session>& session, Date now, bool mayOpenNext) {
  if (!session || ending != session) {
    return nullptr;  // The controller has gone, and ended it at once.
  }
  ending = nullptr;
  // Whoever has taken an assertion meanwhile may be reporting already. So the next session's
  // start comes first, which ends this one and leaves no gap between the two.
  const auto period = mayOpenNext ? assertionProvider->period() : 0;
  if (period != 0) {
    openSession(now, period);
  }
  if (session->manager && session->manager != current->manager) {
    session->manager->end(now, {});
  }
  enqueue([session](State& self) { self.endSession(session); });
  updatePrivateDataQueue();
  sessionStateChanged.notify_all();
  return period != 0 ? current : nullptr;
}

void AnalyticsController::State::endAtOnce() {
  inCallOrder([&] {
    if (current->hasOpened() && !ending) {
      beginEnd();
    }
    const std::shared_ptr<Session> ended = ending;  // Which `finishEnd` clears.
    finishEnd(ended, currentTime(), /*mayOpenNext=*/false);
  });
}

void AnalyticsController::State::openSession(
    Date now, leaftools::LTCountingAssertionProvider::Period period) {
  current->startTime = now;
  current->period = period;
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
  submitPendingReset(now);
  updatePrivateDataQueue();
}

/// The host's blocks that wait for the identifiers run, unless the running session has asked the
/// store for its user, and is still to get that and its context. Before the first session nothing
/// calls this, so they wait for that.
void AnalyticsController::State::updatePrivateDataQueue() {
  if (current->hasOpened() && current->fetch && !current->hasContext) {
    privateDataQueue.suspend();
  } else {
    privateDataQueue.resume();
  }
}

bool AnalyticsController::State::isOnOwnQueue() const {
  return workQueue.isCurrent() || tallykit::AccessQueue::background().isCurrent();
}

const std::shared_ptr<ControllerSession>& AnalyticsController::State::bound() const {
  return ending ? ending : current;
}

AnalyticsController::State::SessionState AnalyticsController::State::sessionState() const {
  if (current->hasOpened()) {
    return SessionState::active;
  }
  return endingSessions > 0 ? SessionState::ending : SessionState::inactive;
}

void AnalyticsController::State::endSession(const std::shared_ptr<Session>& session) {
  assert(workQueue.isCurrent());
  session->hasEnded = true;
  if (session->hasContext || locked([&] { return session->identity.has_value(); })) {
    concludeSession(*session);
    return;
  }
  // It gets its context with the user's identifier if the store answers in time, and otherwise
  // without. The queue goes on meanwhile, so that the next session need not wait for the store.
  const Seconds patience = session->fetch->deadline - std::chrono::steady_clock::now();
  // Like a queued step, it keeps this alive, so that a controller that is let go still ends it.
  const auto giveUp = [self = shared_from_this(), session] {
    self->enqueue(&State::concludeUnlessItHasContext, session);
  };
  shielded("the clock",
           [&] { services::get<Clock>()->schedule(std::max(patience, Seconds::zero()), giveUp); });
}

void AnalyticsController::State::concludeUnlessItHasContext(Session& session) {
  if (!session.hasContext) {
    concludeSession(session);
  }
}

void AnalyticsController::State::concludeSession(Session& session) {
  assert(workQueue.isCurrent());
  if (!session.hasContext) {
    pushSessionData(session);
  }

  // This runs on the access queue once the session's last event is through, before the processors
  // hear of its end: one that waits for the end there must not wait for that queue.
  const auto reportEnd = [weakSelf = weak_from_this()] {
    if (const auto self = weakSelf.lock()) {
      self->sessionDidEnd();
    }
  };
  if (session.manager) {
    session.manager->conclude(session.identifier, reportEnd);
  } else {
    reportEnd();
  }
}

void AnalyticsController::State::sessionDidEnd() {
  locked([&] {
    --endingSessions;
    ++endsReported;
  });
  sessionStateChanged.notify_all();
  enqueue([](State& self) { self.tellDelegate(&Delegate::analyticsControllerDidEndSession); });
  // Queued, so that it comes after the processors have heard of the end.
  tallykit::AccessQueue::background().async([] {
    AppManager::shared().flushAfterSessionEnd(
        [] { Logger::analyticsController().info("Session flushed"); });
  });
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
