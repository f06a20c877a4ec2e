/*
 * Declares the records for a change of the notification setting: the action, where it was made
 * and, optionally, a type.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Engagement/NotificationOptInActionData.h"
#include "lumetric/Records/Engagement/NotificationOptInLocationData.h"
#include "lumetric/Records/Engagement/NotificationOptInTypeData.h"

namespace lumetric {

/// The user turned notifications on or off.
struct NotificationOptInActionEvent {
  // The action and its location must both be given; only `NotificationOptInTypeData` may be
  // absent.
  LUMETRIC_EVENT(required(NotificationOptInActionData, notificationOptInActionData),
                 required(NotificationOptInLocationData, notificationOptInLocationData),
                 optional(NotificationOptInTypeData, notificationOptInTypeData),
                 required(EventData, eventData));
};

}  // namespace lumetric
