#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/Core/AnalyticsController.h"
#include "lumetric/Core/Internal/PrivateDataCache.h"
#include "lumetric/Core/Internal/Referral.h"
#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/SerialQueue.h"
#include "lumetric/Records/Session/ReferralData.h"

namespace lumetric {

/// A controller's data, and the steps that it takes on its work queue. A queued step keeps this
/// alive, but not the controller, so a session is properly ended also when the host has let go.
struct AnalyticsController::State : std::enable_shared_from_this<State> {
  enum class SessionState { inactive, active, ending };
  using Delegate = AnalyticsControllerDelegate;
  struct Fetch;

  /// Runs `step(*this)` on the work queue.
  template <class Step>
  void enqueue(Step step) {
    workQueue.async(
        [self = shared_from_this(), step = std::move(step)] { std::invoke(step, *self); });
  }

  // Set-up: AnalyticsController+SetUp.cpp

  std::weak_ptr<AnalyticsController> controller;                            // Set once.
  std::optional<leaftools::LTCountingAssertionProvider> assertionProvider;  // Set once.
  SerialQueue workQueue{"AnalyticsController.workQueue"};

  Guarded<std::weak_ptr<Delegate>> delegate;
  Guarded<std::weak_ptr<AnalyticsControllerConfigurationProvider>> configurationProvider;
  Guarded<std::weak_ptr<LMUserConfiguration>> userConfiguration;
  Guarded<std::optional<tallykit::SessionManager>> sessionManager;
  Guarded<std::shared_ptr<LMTracker>> applicationTracker;

  // Lifecycle: AnalyticsController+Lifecycle.cpp

  void startSession();
  void endSession();
  void sessionDidEnd(std::uint64_t number);
  void setSessionState(SessionState state);
  void tellDelegate(void (Delegate::*member)(AnalyticsController&)) const;

  std::mutex sessionStateMutex;
  std::condition_variable sessionStateChanged;
  SessionState sessionState = SessionState::inactive;  // Only the work queue writes it, locked.
  std::uint64_t sessionNumber = 0;                     // On the work queue. That of the latest.
  Guarded<std::optional<Date>> sessionStartTime;

  // Context: AnalyticsController.cpp

  void pushSessionData();

  std::optional<Referral> referral;            // On the work queue. Lasts until a session ends.
  std::optional<ReferralData> unsentReferral;  // On the work queue. Lasts until it is pushed.
  Guarded<std::optional<ReaderyTreatmentData>> treatmentData;
  Guarded<std::optional<std::vector<std::string>>> userExperience;
  std::atomic<bool> launchedFromShortcutItem = false;

  // Identifiers: AnalyticsController+Identifiers.cpp

  void fetchPrivateData();
  void storeFetchedPrivateData(Fetch& fetch);
  void concludeFetch();
  void handlePrivateDataChange(const PrivateData& values, PrivateDataCache::Ticket ticket);
  void requestSessionReset() const;
  void submitPendingReset();
  void updateUserID() const;

  LMPrivateDataSource privateDataSource;
  PrivateDataCache privateData;
  SerialQueue privateDataQueue{"AnalyticsController.privateDataQueue"};
  std::shared_ptr<Fetch> awaitedFetch;   // On the work queue. The session's context waits for it.
  bool userIDResetEventPending = false;  // On the work queue.
};

}  // namespace lumetric
