#include "lumetric/Core/AnalyticsController.h"

#include <algorithm>
#include <cassert>

#include "lumetric/Core/Internal/ContextRecords.h"
#include "lumetric/Core/Internal/ControllerState.h"

// The session's context. The rest of the controller is in the files beside this one.
namespace lumetric {
namespace {

void replaceOrAppend(std::vector<std::string>& entries, const std::string& entry) {
  const auto keyOf = [](std::string_view text) { return text.substr(0, text.find('_')); };
  const std::string_view key = keyOf(entry);

  const auto replaced = std::find_if(entries.begin(), entries.end(), [&](std::string_view held) {
    // Everything begins with the empty key, which must not cost an unrelated entry.
    return key.empty() ? keyOf(held).empty() : held.starts_with(key);
  });
  if (replaced == entries.end()) {
    entries.push_back(entry);
  } else {
    *replaced = entry;
  }
}

}  // namespace

void AnalyticsController::setReferral(const std::optional<URL>& url, const std::string& app) {
  const auto store = [referral = parseReferral(url, app)](State& state) {
    state.referral = referral;
    if (referral.url) {
      state.unsentReferral = ReferralData{referral.app, referral.url->absoluteString()};
    }
  };
  // In line with the starts and ends, so that a session which has been let go can neither take nor
  // wipe what is meant for the next.
  if (state_->workQueue.isCurrent()) {
    store(*state_);
  } else {
    state_->enqueue(store);
  }
  refreshSessionDataIfActive();
}

void AnalyticsController::setTreatmentData(
    const std::optional<BridgedReaderyTreatmentData>& treatmentData) {
  const auto record = treatmentData ? std::optional(treatmentData->nativeValue()) : std::nullopt;
  const auto tracker = applicationTracker();
  {
    // All under one lock, or two setters could leave two records on the tracker, or the wrong one.
    const SerialQueue::Admission admission(tallykit::AccessQueue::background());
    state_->treatmentData.withLock([&](std::optional<ReaderyTreatmentData>& held) {
      held = record;
      if (tracker) {
        tracker->pop<ReaderyTreatmentData>();
        if (record) {
          tracker->push(*record);
        }
      }
    });
  }
  refreshSessionDataIfActive();
}

void AnalyticsController::appendUserExperience(const std::string& userExperience) {
  state_->userExperience.withLock([&](std::optional<std::vector<std::string>>& entries) {
    replaceOrAppend(entries ? *entries : entries.emplace(), userExperience);
  });
  refreshSessionDataIfActive();
}

void AnalyticsController::setLaunchedFromShortcutItem() {
  state_->launchedFromShortcutItem = true;
}

void AnalyticsController::unsetLaunchedFromShortcutItem() {
  state_->launchedFromShortcutItem = false;
}

void AnalyticsController::refreshSessionDataIfActive() {
  state_->enqueue([](State& state) {
    // A fetch is followed by a push anyway. One made now would let events leave without their user.
    if (state.sessionState == State::SessionState::active && !state.awaitedFetch) {
      state.pushSessionData();
    }
  });
}

void AnalyticsController::State::pushSessionData() {
  using enum DataEventTrait;
  assert(workQueue.isCurrent());

  const auto host = delegate.get().lock();
  std::vector<tallykit::SessionPush> pushes;
  if (const auto record = std::exchange(unsentReferral, std::nullopt)) {
    pushes.push_back({{"referralData", *record}, {onlyOnce, unique}});
  }
  if (referral) {
    pushes.push_back({{"campaignData", referral->campaign}, {onlyOnce}});
  }
  const StartMethod method = context::startMethod(launchedFromShortcutItem, referral);
  pushes.push_back({{"sessionData", context::makeSessionData(host, method)}, {}});
  pushes.push_back({{"appData", context::makeAppData(host)}, {}});
  pushes.push_back({{"deviceData", context::makeDeviceData()}, {}});
  if (const auto record = context::makeDebugData()) {
    pushes.push_back({{"debugData", *record}, {}});
  }
  if (const auto record = treatmentData.get()) {
    pushes.push_back({{"readeryTreatmentData", *record}, {}});
  }
  const std::string userID = privateData.value(kLMPrivateAnalyticsID).value_or("");
  pushes.push_back({{"userData", context::makeUserData(host, userID, userExperience.get())}, {}});

  if (const auto manager = sessionManager.get()) {
    manager->push(std::move(pushes));
  }
}

}  // namespace lumetric
