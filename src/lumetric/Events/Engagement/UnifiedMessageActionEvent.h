#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Engagement/ActionData.h"
#include "lumetric/Records/MessageData.h"

namespace lumetric {

/// The user acted on a bubble, a banner or a toast.
struct UnifiedMessageActionEvent {
  LUMETRIC_EVENT(required(MessageData, messageData),
                 required(ActionData, actionData),
                 optional(ContentData, contentData),
                 required(EventData, eventData));
};

}  // namespace lumetric
