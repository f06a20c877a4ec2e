#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Engagement/NotificationEngagementData.h"
#include "lumetric/Records/NotificationData.h"

namespace lumetric {

/// The user acted on a notification from the application.
struct NotificationEngagementEvent {
  LUMETRIC_EVENT(required(NotificationData, notificationData),
                 required(NotificationEngagementData, notificationEngagementData),
                 required(EventData, eventData));
};

}  // namespace lumetric
