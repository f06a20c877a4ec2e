#include <cassert>
#include <chrono>
#include <future>

#include "lumetric/Core/AnalyticsController.h"
#include "lumetric/Core/Internal/ControllerState.h"
#include "lumetric/Core/Logger.h"
#include "lumetric/Events/Session/ResetPrivateIDsEvent.h"
#include "lumetric/Platform/Base/Internal/GlobalQueue.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {
namespace {

/// How long after it was asked the secure store may hold up the end of a session, and with that
/// the start of the next.
constexpr std::chrono::seconds fetchPatience(2);

std::optional<std::string> pseudonym(const std::string& contentID,
                                     const std::optional<std::string>& seed) {
  return seed ? obfuscateID(contentID, *seed) : std::nullopt;
}

}  // namespace

/// One request for the private data.
struct AnalyticsController::State::Fetch {
  PrivateDataCache::Ticket ticket;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + fetchPatience;
  std::promise<PrivateData> promise;
  std::future<PrivateData> answer = promise.get_future();  // Not valid once it has been stored.
};

std::optional<std::string> AnalyticsController::contentPrivateID(
    const std::string& contentID) const {
  return pseudonym(contentID, state_->privateData.value(kLMPrivateContentSeed));
}

std::optional<std::string> AnalyticsController::contentUserID(const std::string& contentID) const {
  return pseudonym(contentID, state_->privateData.value(kLMPrivateUserSeed));
}

void AnalyticsController::performAfterPrivateDataFetched(std::function<void()> block) {
  if (block) {
    state_->privateDataQueue.async(std::move(block));
  }
}

void AnalyticsController::State::fetchPrivateData() {
  awaitedFetch = std::make_shared<Fetch>();
  awaitedFetch->ticket = privateData.ticket();
  privateDataSource.fetchPrivateData(
      [weakSelf = weak_from_this(), fetch = awaitedFetch](const PrivateData& values) {
        fetch->promise.set_value(values);
        if (const auto self = weakSelf.lock()) {
          self->enqueue([fetch](State& state) { state.storeFetchedPrivateData(*fetch); });
        }
      });
}

void AnalyticsController::State::storeFetchedPrivateData(Fetch& fetch) {
  if (!fetch.answer.valid()) {
    return;
  }
  privateData.merge(fetch.answer.get(), fetch.ticket);
  updateUserID();
  if (&fetch == awaitedFetch.get()) {
    awaitedFetch.reset();
    pushSessionData();
  }
  privateDataQueue.resume();
}

/// A session that ends before the store has answered still gets its context: with the user's
/// identifier if that comes in time, and otherwise without.
void AnalyticsController::State::concludeFetch() {
  const std::shared_ptr<Fetch> fetch = awaitedFetch;
  if (!fetch) {
    return;
  }
  if (fetch->answer.wait_until(fetch->deadline) == std::future_status::ready) {
    storeFetchedPrivateData(*fetch);
  } else {
    awaitedFetch.reset();
    pushSessionData();
  }
}

void AnalyticsController::privateDataChanged(const PrivateData& privateData) {
  state_->enqueue([privateData, ticket = state_->privateData.ticket()](State& state) {
    state.handlePrivateDataChange(privateData, ticket);
  });
}

void AnalyticsController::State::handlePrivateDataChange(const PrivateData& values,
                                                         PrivateDataCache::Ticket ticket) {
  if (!privateData.wouldChange(values, ticket)) {
    return;
  }
  if (sessionState == SessionState::active) {
    // A session keeps the identity that it began with.
    privateData.markOutdated();
    requestSessionReset();
  } else {
    privateData.merge(values, ticket);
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

  state_->privateData.beginReset(state_->privateDataSource.generatePrivateData());
  state_->updateUserID();
  state_->privateData.withValues([&](const PrivateData& values) {
    state_->privateDataSource.syncPrivateData(values,
                                              [state = state_, completion = std::move(completion)] {
                                                state->privateData.endReset();
                                                if (completion) {
                                                  completion();
                                                }
                                              });
  });
  state_->enqueue([](State& state) {
    state.userIDResetEventPending = true;
    state.submitPendingReset();
  });
}

void AnalyticsController::State::submitPendingReset() {
  assert(workQueue.isCurrent());
  if (sessionState == SessionState::active && std::exchange(userIDResetEventPending, false)) {
    if (const auto tracker = applicationTracker.get()) {
      tracker->submit<ResetPrivateIDsEvent>();
    }
  }
}

void AnalyticsController::State::updateUserID() const {
  const auto configuration = userConfiguration.get().lock();
  if (!configuration) {
    return;
  }
  // A reset on another thread may overtake this call, which must not then have the last word.
  std::optional<std::string> userID;
  do {
    userID = privateData.value(kLMPrivateAnalyticsID);
    shielded("the user configuration", [&] { configuration->setUserID(userID); });
  } while (userID != privateData.value(kLMPrivateAnalyticsID));
}

}  // namespace lumetric
