/*
 * Carries a notification's IDs, kinds and texts over the bridge, to be turned into a
 * `NotificationData`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>
#include <vector>

#include "lumetric/Bridge/BridgedGoalType.h"
#include "lumetric/Bridge/BridgedNotificationType.h"
#include "lumetric/Bridge/BridgedRecoType.h"
#include "lumetric/Records/NotificationData.h"

namespace lumetric {

/// `LMNotificationData`: the bridge of `NotificationData`.
struct BridgedNotificationData {
  // An absent list and an empty one are different values here.
  std::optional<std::vector<std::string>> notificationContentID{};
  std::string notificationID;
  // This code and the two after it have no default; a braced initialiser that omits them gives 0,
  // `unknown` in each.
  BridgedNotificationType notificationType;
  BridgedRecoType recoType;
  BridgedGoalType goalType;
  std::optional<std::string> titleCode{};
  std::string title;
  std::optional<std::string> messageCode{};
  std::optional<std::string> message{};

  [[nodiscard]] NotificationData nativeValue() const;
};

}  // namespace lumetric
