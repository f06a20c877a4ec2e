#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Library/WelcomeActionType.h"

namespace lumetric {

/// The user's choice on a welcome screen.
struct WelcomeActionData {
  WelcomeActionType welcomeActionType;
};

}  // namespace lumetric
