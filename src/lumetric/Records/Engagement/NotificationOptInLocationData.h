#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Engagement/Location.h"

namespace lumetric {

/// Where the user made a choice about notifications.
struct NotificationOptInLocationData {
  Location location;
};

}  // namespace lumetric
