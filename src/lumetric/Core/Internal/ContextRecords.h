#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/Core/AnalyticsControllerDelegate.h"
#include "lumetric/Core/Internal/Referral.h"
#include "lumetric/Records/SessionContextRecords.h"

// The builders of a session's context. Each asks its sources anew, and none fails: what is not
// known is empty, false or `unknown`. The delegate may be null.
namespace lumetric::context {

using Delegate = std::shared_ptr<AnalyticsControllerDelegate>;

[[nodiscard]] StartMethod startMethod(bool launchedFromShortcutItem,
                                      const std::optional<Referral>& referral);

[[nodiscard]] SessionData makeSessionData(const Delegate& delegate, StartMethod startMethod);
[[nodiscard]] AppData makeAppData(const Delegate& delegate);
[[nodiscard]] DeviceData makeDeviceData();

/// Absent unless this is a custom build.
[[nodiscard]] std::optional<DebugData> makeDebugData();

[[nodiscard]] UserData makeUserData(const Delegate& delegate,
                                    std::string userID,
                                    std::optional<std::vector<std::string>> userExperience);

}  // namespace lumetric::context
