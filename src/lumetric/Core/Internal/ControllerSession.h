#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/Core/Internal/Identity.h"
#include "lumetric/Core/Internal/PrivateDataCache.h"
#include "lumetric/Core/Internal/Referral.h"
#include "lumetric/Platform/Services/Leaftools/LTCountingAssertionProvider.h"
#include "lumetric/Platform/Tallykit/SessionManager.h"
#include "lumetric/Records/Session/ReaderyTreatmentData.h"
#include "lumetric/Records/Session/ReferralData.h"

namespace lumetric {

/// What the host has set for one session and all later ones.
struct LastingContext {
  std::optional<ReaderyTreatmentData> treatmentData;
  std::optional<std::vector<std::string>> userExperience;
  bool launchedFromShortcutItem = false;
};

/// A session's request for the private data.
struct PrivateDataFetch {
  PrivateDataCache::Ticket ticket;
  std::chrono::steady_clock::time_point deadline;
};

/// All that a controller knows of one session: first gathered for it, then running, then ended. The
/// host's calls change only the session that has not ended, so a step that runs late on the work
/// queue still finds its own session as the host left it.
struct ControllerSession {
  // Under the controller's lock.
  LastingContext lasting{};
  std::optional<Referral> referral{};
  std::optional<ReferralData> unsentReferral{};
  std::optional<Identity> identity{};       ///< Absent until the fetch has answered.
  std::optional<PrivateDataFetch> fetch{};  ///< Only if it asked the store for its user.

  // Set under that lock when it opens, and never again.
  std::optional<Date> startTime{};
  leaftools::LTCountingAssertionProvider::Period period = 0;  ///< Of the assertions that it serves.
  std::string identifier{};
  std::optional<tallykit::SessionManager> manager{};  ///< Absent before the controller's `start`.

  // On the work queue, once it is open; the first two also under the lock.
  bool hasHeardWillEnd = false;  ///< A new assertion is then the next session's.
  bool hasContext = false;
  bool hasEnded = false;  ///< It is concluded once it has its context.

  [[nodiscard]] bool hasOpened() const { return startTime.has_value(); }
};

}  // namespace lumetric
