#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Library/GetStartedActionData.h"

namespace lumetric {

/// The user made a choice on the get-started screen.
struct GetStartedActionEvent {
  LUMETRIC_EVENT(required(GetStartedActionData, getStartedActionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
