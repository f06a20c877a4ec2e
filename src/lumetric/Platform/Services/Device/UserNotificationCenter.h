#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/Services.h"

namespace lumetric {

/// What the user has said about the application's notifications.
enum class NotificationAuthorizationStatus {
  notDetermined,
  denied,
  authorized,
  provisional,
  ephemeral,
};

/// Service: the notifications that the host shows. As it stands, the user has not been asked.
class UserNotificationCenter {
 public:
  virtual ~UserNotificationCenter() = default;

  /// Asked on a thread of the library.
  [[nodiscard]] virtual NotificationAuthorizationStatus authorizationStatus() const {
    return NotificationAuthorizationStatus::notDetermined;
  }

  static services::Slot<UserNotificationCenter>& slot();
};

/// The present answer of the `UserNotificationCenter` service.
[[nodiscard]] NotificationAuthorizationStatus notificationAuthorizationStatus();

}  // namespace lumetric
