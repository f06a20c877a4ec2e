#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"

namespace lumetric {

/// The user's private identifiers were replaced. The controller submits it.
struct ResetPrivateIDsEvent {
  LUMETRIC_EVENT(required(EventData, eventData));
};

}  // namespace lumetric
