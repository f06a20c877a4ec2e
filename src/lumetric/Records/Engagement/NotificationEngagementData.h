#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>
#include <vector>

#include "lumetric/Records/Engagement/ActionType.h"
#include "lumetric/Records/Engagement/TargetType.h"

namespace lumetric {

/// What the user did with a notification, and where that led.
struct NotificationEngagementData {
  ActionType actionType;
  std::string actionUrl;  ///< Sent as given, unchecked.
  std::optional<std::vector<std::string>> targetID{};
  TargetType targetType;
};

}  // namespace lumetric
