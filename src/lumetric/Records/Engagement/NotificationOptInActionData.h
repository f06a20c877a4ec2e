#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Engagement/UserAction.h"

namespace lumetric {

/// Whether the user turned notifications on or off.
struct NotificationOptInActionData {
  UserAction userAction;
};

}  // namespace lumetric
