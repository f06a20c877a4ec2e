#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Library/GetStartedActionType.h"

namespace lumetric {

/// The user's choice on the get-started screen.
struct GetStartedActionData {
  GetStartedActionType getStartedActionType;
};

}  // namespace lumetric
