#pragma once

#include "lumetric/Records/Library/WelcomeActionType.h"

namespace lumetric {

/// The user's choice on a welcome screen.
struct WelcomeActionData {
  WelcomeActionType welcomeActionType;
};

}  // namespace lumetric
