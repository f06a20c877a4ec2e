#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"

namespace lumetric {

/// The share sheet of a piece of content was on screen.
struct ShareSheetExposureEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
