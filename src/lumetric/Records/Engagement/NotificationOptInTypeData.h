#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Engagement/ModelType.h"

namespace lumetric {

/// Which notifications the user's choice concerns.
struct NotificationOptInTypeData {
  ModelType type;
};

}  // namespace lumetric
