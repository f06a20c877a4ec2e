#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "lumetric/Core/AnalyticsController.h"
#include "lumetric/Core/Internal/ControllerSession.h"
#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/SerialQueue.h"

namespace lumetric {

/// A controller's data and its steps.
///
/// Whatever decides an event's session, user, pseudonyms or referral happens inside the host's
/// call, under one lock, and so reaches the access queue in order with the host's events. Whatever
/// calls the host or waits for the secure store follows on the work queue, for the session that it
/// was queued for. A queued step keeps this alive, but not the controller, so a session is properly
/// ended also when the host has let go. It is the controller's own, and not exported.
///
/// The order of a session's changes, which is the order in which the delegate hears of them:
///
/// 1. Opened, under the lock, by the call that finds an assertion without a session: its start
///    time, user or fetch, referral and pending reset. Its start takes a turn on the work queue.
/// 2. In that turn: willStart, didStart, and its context if the user is known; else the store's
///    answer gives the user at once, and its context follows on the work queue. The host's blocks
///    wait for that context, if the session had to ask the store.
/// 3. Ending, under the lock, at the last release: from then on `current` is the next session, and
///    what is reported still belongs to this one. Its end takes the next turn on the work queue.
/// 4. In that turn: willEnd, and then, under the lock, the end; an assertion held by then opens the
///    next session, whose start is told in the same turn. A thread whose assertion has made the
///    count leave zero since willEnd returned waits for that.
/// 5. Concluded on the access queue once it has its context; didEnd follows on the work queue.
///
/// A turn is taken by the host's thread that made the change, which waits for it; a thread of the
/// library's leaves it to the work queue. Either way the turns come in the order of the changes.
struct __attribute__((visibility("hidden"))) AnalyticsController::State
    : std::enable_shared_from_this<State> {
  enum class SessionState {
    inactive,
    active,  ///< A session runs.
    ending,  ///< None runs, but the end of one has not been reported yet.
  };
  using Delegate = AnalyticsControllerDelegate;
  using Session = ControllerSession;

  /// Runs `step(*this)` on the work queue.
  template <class Step>
  void enqueue(Step step) {
    workQueue.async([self = shared_from_this(), step = std::move(step)] { step(*self); });
  }

  /// Runs `(*this.*step)(*session)` there.
  void enqueue(void (State::*step)(Session&), std::shared_ptr<Session> session) {
    enqueue([step, session = std::move(session)](State& state) { (state.*step)(*session); });
  }

  /// Runs `access` under the lock.
  template <class Access>
  auto locked(Access access) const {
    const std::lock_guard lock(mutex);
    return access();
  }

  /// The same for a `change` that gives work to the access queue, whose tasks may need the lock.
  template <class Change>
  auto inCallOrder(Change change) {
    const SerialQueue::Admission admission(tallykit::AccessQueue::background());
    return locked(std::move(change));
  }

  // Set-up: AnalyticsController+SetUp.cpp

  std::weak_ptr<AnalyticsController> controller;                            // Set once.
  std::optional<leaftools::LTCountingAssertionProvider> assertionProvider;  // Set once.
  SerialQueue workQueue{"AnalyticsController.workQueue"};
  SerialQueue privateDataQueue{"AnalyticsController.privateDataQueue"};
  LMPrivateDataSource privateDataSource;

  Guarded<std::weak_ptr<Delegate>> delegate;
  Guarded<std::weak_ptr<AnalyticsControllerConfigurationProvider>> configurationProvider;
  Guarded<std::weak_ptr<LMUserConfiguration>> userConfiguration;
  Guarded<std::optional<tallykit::SessionManager>> sessionManager;
  Guarded<std::shared_ptr<LMTracker>> applicationTracker;

  // Lifecycle: AnalyticsController+Lifecycle.cpp

  /// Ends the running session if the assertions that it served are gone, or opens one for those
  /// that have none, and tells the delegate in its turn. It runs on the thread whose assertion
  /// changed the count, and on that of any new assertion.
  void followAssertions(bool waitsForTheStart = false);

  /// Ends the running session without a word to the delegate, which is gone.
  void endAtOnce();

  /// Whether the caller is one of the library's queues, which an end must pass.
  [[nodiscard]] bool isOnOwnQueue() const;

  // Under the lock.
  SerialQueue::Turn nextChange(Date now, bool waitsForTheStart);
  void beginEnd();
  std::shared_ptr<Session> finishEnd(const std::shared_ptr<Session>& session,
                                     Date now,
                                     bool mayOpenNext);  // Gives the session it opened.
  void openSession(Date now, leaftools::LTCountingAssertionProvider::Period period);
  void updatePrivateDataQueue();
  [[nodiscard]] const std::shared_ptr<Session>& bound() const;  ///< That of a call made now.
  [[nodiscard]] SessionState sessionState() const;

  // On the work queue, in their turns.
  void tellOfStart(Session& session);
  void tellOfEnd(const std::shared_ptr<Session>& session);

  // On the work queue.
  void endSession(const std::shared_ptr<Session>& session);
  void concludeUnlessItHasContext(Session& session);
  void concludeSession(Session& session);  ///< With its context, with or without the user.

  void sessionDidEnd();  // On the access queue, before the processors hear of it.
  void tellDelegate(void (Delegate::*member)(AnalyticsController&)) const;

  // Context: AnalyticsController.cpp

  /// Applies a change of the host's to the session that its call decides, the running one or else
  /// the next, and has a running one carry its referral and build its context again.
  void changeContext(const std::function<void(Session&)>& change);

  [[nodiscard]] std::vector<tallykit::SessionPush> takeReferralPushes();  // Under the lock.
  void pushSessionData(Session& session);                                 // On the work queue.

  /// The same, unless the session waits for its fetch, whose answer brings a push of its own.
  void pushSessionDataIfUserIsKnown(Session& session);

  // Identifiers: AnalyticsController+Identifiers.cpp

  /// What pseudonyms are derived from now. It is empty while that is in doubt.
  [[nodiscard]] Identity identity() const;
  void updateUserID() const;

  // Under the lock.
  void findIdentity();
  void submitPendingReset(Date now);

  void receivePrivateData(const std::shared_ptr<Session>& session, const PrivateData& values);

  // On the work queue.
  void storeFetchedPrivateData(Session& session);
  void handlePrivateDataChange(const PrivateData& values, PrivateDataCache::Ticket ticket);
  void requestSessionReset() const;

  mutable std::mutex mutex;  // Guards everything below.
  std::condition_variable sessionStateChanged;
  std::shared_ptr<Session> current = std::make_shared<Session>();  // Running, or else the next.
  std::shared_ptr<Session> ending;  // While the delegate hears of its end, what it reports is its.
  std::size_t endingSessions = 0;
  std::uint64_t endsReported = 0;  // So that a waiter can tell that another end came meanwhile.
  PrivateDataCache privateData;
  bool userIDResetEventPending = false;
};

}  // namespace lumetric
