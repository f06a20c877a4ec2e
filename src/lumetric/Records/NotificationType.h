#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The kind of a notification.
enum class NotificationType { unknown, reco, goal, unifiedMessage };

}  // namespace lumetric
