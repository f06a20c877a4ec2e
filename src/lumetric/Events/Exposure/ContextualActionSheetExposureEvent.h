#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/LinkData.h"

namespace lumetric {

/// The menu of actions for a piece of content was on screen.
struct ContextualActionSheetExposureEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(LinkData, linkData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
