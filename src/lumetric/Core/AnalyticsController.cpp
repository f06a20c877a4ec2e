#include "lumetric/Core/AnalyticsController.h"

#include <algorithm>
#include <cassert>
#include <tuple>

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
  const Referral referral = parseReferral(url, app);
  state_->changeContext([&](ControllerSession& session) {
    session.referral = referral;
    if (referral.url) {
      session.unsentReferral = ReferralData{referral.app, referral.url->absoluteString()};
    }
  });
}

void AnalyticsController::setTreatmentData(
    const std::optional<BridgedReaderyTreatmentData>& treatmentData) {
  const auto record = treatmentData ? std::optional(treatmentData->nativeValue()) : std::nullopt;
  const auto tracker = state_->applicationTracker.get();  // Absent before `start`, quietly.
  // Under the same lock, or two setters could leave two records on the tracker, or the wrong one.
  state_->changeContext([&](ControllerSession& session) {
    session.lasting.treatmentData = record;
    if (tracker) {
      tracker->pop<ReaderyTreatmentData>();
      if (record) {
        tracker->push(*record);
      }
    }
  });
}

void AnalyticsController::appendUserExperience(const std::string& userExperience) {
  state_->changeContext([&](ControllerSession& session) {
    auto& entries = session.lasting.userExperience;
    replaceOrAppend(entries ? *entries : entries.emplace(), userExperience);
  });
}

void AnalyticsController::setLaunchedFromShortcutItem() {
  state_->locked([&] { state_->current->lasting.launchedFromShortcutItem = true; });
}

void AnalyticsController::unsetLaunchedFromShortcutItem() {
  state_->locked([&] { state_->current->lasting.launchedFromShortcutItem = false; });
}

void AnalyticsController::refreshSessionDataIfActive() {
  state_->changeContext([](ControllerSession& /*unchanged*/) {});
}

/// One step, so that a release cannot come between the change and its push, and take the session
/// that the change was made in out of reach.
void AnalyticsController::State::changeContext(const std::function<void(Session&)>& change) {
  inCallOrder([&] {
    change(*current);
    if (!current->hasOpened()) {
      return;  // The next session takes it when it opens.
    }
    // These need no answer of the delegate, so the very next event can take them.
    if (current->referral && current->manager) {
      current->manager->push(takeReferralPushes());
    }
    enqueue(&State::pushSessionDataIfUserIsKnown, current);
  });
}

std::vector<tallykit::SessionPush> AnalyticsController::State::takeReferralPushes() {
  using enum DataEventTrait;
  std::vector<tallykit::SessionPush> pushes;
  if (const auto record = std::exchange(current->unsentReferral, std::nullopt)) {
    pushes.push_back({{"referralData", *record}, {onlyOnce, unique}});
  }
  if (current->referral) {
    pushes.push_back({{"campaignData", current->referral->campaign}, {onlyOnce}});
  }
  return pushes;
}

void AnalyticsController::State::pushSessionDataIfUserIsKnown(Session& session) {
  if (locked([&] { return session.identity.has_value(); })) {
    pushSessionData(session);
  }
}

void AnalyticsController::State::pushSessionData(Session& session) {
  assert(workQueue.isCurrent());
  const auto [lasting, referral, user] = locked([&] {
    return std::tuple(session.lasting, session.referral, session.identity.value_or(Identity()));
  });

  const auto host = delegate.get().lock();
  std::vector<tallykit::SessionPush> pushes;
  const StartMethod method = context::startMethod(lasting.launchedFromShortcutItem, referral);
  pushes.push_back({{"sessionData", context::makeSessionData(host, method)}, {}});
  pushes.push_back({{"appData", context::makeAppData(host)}, {}});
  pushes.push_back({{"deviceData", context::makeDeviceData()}, {}});
  if (const auto record = context::makeDebugData()) {
    pushes.push_back({{"debugData", *record}, {}});
  }
  if (lasting.treatmentData) {
    pushes.push_back({{"readeryTreatmentData", *lasting.treatmentData}, {}});
  }
  const std::string userID = user.analyticsID().value_or("");
  pushes.push_back({{"userData", context::makeUserData(host, userID, lasting.userExperience)}, {}});

  if (session.manager) {
    session.manager->push(session.identifier, std::move(pushes));
  }
  locked([&] {
    session.hasContext = true;
    updatePrivateDataQueue();
  });
}

}  // namespace lumetric
