/*
 * Connects the notification service to its slot, whose default is the base class itself, and asks
 * whichever service is installed for the status inside a shielded call.
 */
#include "lumetric/Platform/Services/Device/UserNotificationCenter.h"

#include "lumetric/Platform/Base/Internal/DefaultService.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {

services::Slot<UserNotificationCenter>& UserNotificationCenter::slot() {
  return services::slotWithDefault<UserNotificationCenter>();
}

NotificationAuthorizationStatus notificationAuthorizationStatus() {
  return shielded("the notification settings",
                  [] { return services::get<UserNotificationCenter>()->authorizationStatus(); });
}

}  // namespace lumetric
