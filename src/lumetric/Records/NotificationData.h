/*
 * Holds one notification's identity, kind and text as a plain aggregate, with optional codes
 * beside the wording.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>
#include <vector>

#include "lumetric/Records/GoalType.h"
#include "lumetric/Records/NotificationType.h"
#include "lumetric/Records/RecoType.h"

namespace lumetric {

/// A notification that the application showed.
struct NotificationData {
  std::optional<std::vector<std::string>> notificationContentID{};
  std::string notificationID;
  NotificationType notificationType;
  // Neither this nor `goalType` is optional, so a notification without one still needs a value,
  // such as `unknown`.
  RecoType recoType;
  GoalType goalType;
  std::optional<std::string> titleCode{};
  std::string title;
  std::optional<std::string> messageCode{};
  std::optional<std::string> message{};
};

}  // namespace lumetric
