#include <cassert>
#include <chrono>

#include "lumetric/Core/AnalyticsController.h"
#include "lumetric/Core/Internal/ControllerState.h"
#include "lumetric/Core/Logger.h"
#include "lumetric/Events/Session/ResetPrivateIDsEvent.h"
#include "lumetric/Platform/Base/Clock.h"
#include "lumetric/Platform/Base/Internal/GlobalQueue.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {
namespace {

/// How long after it was asked the secure store may hold up the end of a session, and with that
/// the start of the next.
constexpr std::chrono::seconds fetchPatience(2);

}  // namespace

std::optional<std::string> AnalyticsController::contentPrivateID(
    const std::string& contentID) const {
  return state_->identity().contentPrivateID(contentID);
}

std::optional<std::string> AnalyticsController::contentUserID(const std::string& contentID) const {
  return state_->identity().contentUserID(contentID);
}

PendingPseudonyms AnalyticsController::pseudonymsAsOfNow(const std::string& contentID) const {
  return [identity = state_->identity(), contentID] {
    return ContentPseudonyms{identity.contentPrivateID(contentID).value_or(""),
                             identity.contentUserID(contentID).value_or("")};
  };
}

Identity AnalyticsController::State::identity() const {
  return locked([&] {
    const Session& session = *bound();
    if (!session.hasOpened()) {
      return privateData.isCurrent() ? privateData.identity() : Identity();
    }
    return session.identity.value_or(Identity());
  });
}

void AnalyticsController::performAfterPrivateDataFetched(std::function<void()> block) {
  if (block) {
    state_->privateDataQueue.async(std::move(block));
  }
}

/// Gives the session that is opening its user, or else asks the store. It asks inside the host's
/// call, so that the answer is read before any later reset is written.
void AnalyticsController::State::findIdentity() {
  if (privateData.isCurrent()) {
    current->identity = privateData.identity();
    return;
  }
  privateData.forget();  // They may be another user's than those that the store will give.
  current->fetch = PrivateDataFetch{.ticket = privateData.ticket(),
                                    .deadline = std::chrono::steady_clock::now() + fetchPatience};
  privateDataSource.fetchPrivateData(
      [weakSelf = weak_from_this(), session = current](const PrivateData& values) {
        if (const auto self = weakSelf.lock()) {
          self->receivePrivateData(session, values);
        }
      });
}

/// The answer decides the session's user at once; only what calls the host waits for the work
/// queue.
void AnalyticsController::State::receivePrivateData(const std::shared_ptr<Session>& session,
                                                    const PrivateData& values) {
  locked([&] {
    privateData.merge(values, session->fetch->ticket);
    // A reset inside the session has given it a user already; one after its end is not its own.
    if (!session->identity) {
      session->identity = Identity().updatedWith(values);
    }
  });
  enqueue(&State::storeFetchedPrivateData, session);
}

void AnalyticsController::State::storeFetchedPrivateData(Session& session) {
  assert(workQueue.isCurrent());
  updateUserID();
  if (session.hasContext) {
    return;
  }
  if (session.hasEnded) {
    concludeSession(session);  // It has waited for this.
  } else {
    pushSessionData(session);
  }
}

void AnalyticsController::privateDataChanged(const PrivateData& privateData) {
  const auto ticket = state_->locked([&] { return state_->privateData.ticket(); });
  state_->enqueue(
      [privateData, ticket](State& state) { state.handlePrivateDataChange(privateData, ticket); });
}

void AnalyticsController::privateDataChangeWasUnreadable() {
  state_->enqueue([](State& state) { state.locked([&] { state.privateData.markOutdated(); }); });
}

void AnalyticsController::State::handlePrivateDataChange(const PrivateData& values,
                                                         PrivateDataCache::Ticket ticket) {
  std::unique_lock lock(mutex);
  if (!privateData.wouldChange(values, ticket)) {
    return;
  }
  if (sessionState() == SessionState::active) {
    // A session keeps the identity that it began with.
    privateData.markOutdated();
    lock.unlock();
    requestSessionReset();
  } else {
    privateData.merge(values, ticket);
    lock.unlock();
    updateUserID();
  }
}

void AnalyticsController::State::requestSessionReset() const {
  GlobalQueue::async([sender = controller.lock()] {
    if (const auto listener = sender ? sender->delegate() : nullptr) {
      listener->resetSession(*sender, [keptUntilDone = sender] {});
    }
  });
}

void AnalyticsController::resetPrivateData(std::function<void()> completion) {
  // The log would withhold the two values, so they need not be read.
  Logger::analyticsController().info(
      "ResetIDBegin: currentAnalyticsID = %s, currentUserPrivateSeed = %s",
      LogArgument::Withheld(),
      LogArgument::Withheld());

  State& state = *state_;
  const PrivateData fresh = state.privateDataSource.generatePrivateData();
  // A new analytics ID with the old seeds, or the reverse, would tie the two users together.
  if (!Identity().updatedWith(fresh).isComplete()) {
    Logger::analyticsController().error(
        "ResetIDEnd: the identifiers are kept, since the random source failed");
    GlobalQueue::async([completion = std::move(completion)] {
      if (completion) {
        completion();
      }
    });
    return;
  }
  const Date now = currentTime();
  auto finish = [self = state_, completion = std::move(completion)] {
    self->locked([&] { self->privateData.endReset(); });
    if (completion) {
      completion();
    }
  };
  // The write is queued under the lock, so that of several resets the last here is the last there.
  state.inCallOrder([&] {
    state.privateData.beginReset(fresh);
    state.privateDataSource.syncPrivateData(state.privateData.identity().values(),
                                            std::move(finish));
    // A session whose end is being told keeps its user, since its release came first.
    if (state.sessionState() == State::SessionState::active) {
      state.current->identity = state.privateData.identity();
    }
    state.userIDResetEventPending = true;
    state.submitPendingReset(now);
  });
  state.updateUserID();
}

void AnalyticsController::State::submitPendingReset(Date now) {
  if (sessionState() == SessionState::active && std::exchange(userIDResetEventPending, false)) {
    if (const auto tracker = applicationTracker.get()) {
      tracker->tkTracker().explicitSubmit(tallykit::describe<ResetPrivateIDsEvent>(), now);
    }
  }
}

void AnalyticsController::State::updateUserID() const {
  const auto configuration = userConfiguration.get().lock();
  if (!configuration) {
    return;
  }
  const auto cached = [&] { return locked([&] { return privateData.identity().analyticsID(); }); };
  // A reset on another thread may overtake this call, which must not then have the last word.
  std::optional<std::string> userID;
  do {
    userID = cached();
    shielded("the user configuration", [&] { configuration->setUserID(userID); });
  } while (userID != cached());
}

}  // namespace lumetric
