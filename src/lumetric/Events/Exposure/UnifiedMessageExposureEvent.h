#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/MessageData.h"

namespace lumetric {

/// An in-app message, such as a banner, a bubble or a toast, was on screen.
struct UnifiedMessageExposureEvent {
  LUMETRIC_EVENT(required(MessageData, messageData),
                 optional(ContentData, contentData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
