#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Session/AccountData.h"

namespace lumetric {

/// The user signed in to an account, or out of it.
struct AccountEvent {
  LUMETRIC_EVENT(required(AccountData, accountData), required(EventData, eventData));
};

}  // namespace lumetric
