#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The user's answer to the offer of notifications.
enum class UserAction { unknown, optIn, optOut };

}  // namespace lumetric
