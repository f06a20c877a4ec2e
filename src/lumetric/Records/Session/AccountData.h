#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Session/AccountType.h"
#include "lumetric/Records/Session/AccountUserAction.h"

namespace lumetric {

/// One sign-in or sign-out.
struct AccountData {
  AccountUserAction accountUserAction;
  AccountType accountType;
};

}  // namespace lumetric
