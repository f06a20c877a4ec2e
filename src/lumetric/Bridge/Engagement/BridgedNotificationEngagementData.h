/*
 * Carries a notification's engagement over the bridge, where `convertFields` turns it into the
 * data record.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>
#include <vector>

#include "lumetric/Bridge/Engagement/BridgedActionType.h"
#include "lumetric/Bridge/Engagement/BridgedTargetType.h"
#include "lumetric/Records/Engagement/NotificationEngagementData.h"

namespace lumetric {

/// `LMNotificationEngagementData`: the bridge of `NotificationEngagementData`.
struct BridgedNotificationEngagementData {
  // The fields from here on must keep the record's names and order, or the static assertion in
  // `convertFields` fails.
  BridgedActionType actionType;
  std::string actionUrl;
  std::optional<std::vector<std::string>> targetID{};
  BridgedTargetType targetType;

  [[nodiscard]] NotificationEngagementData nativeValue() const;
};

}  // namespace lumetric
