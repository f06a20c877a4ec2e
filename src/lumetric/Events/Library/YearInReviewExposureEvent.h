#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Library/YIRSourceData.h"

namespace lumetric {

/// One frame of the year in review was on screen. The host times and submits it on its tracker.
struct YearInReviewExposureEvent {
  LUMETRIC_EVENT(required(YIRSourceData, yIRSourceData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
