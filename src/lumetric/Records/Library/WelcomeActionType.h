#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// How the user left a welcome screen.
enum class WelcomeActionType { unknown, skip, continue_ };

}  // namespace lumetric
