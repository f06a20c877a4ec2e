#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Library/YIRDetailedData.h"

namespace lumetric {

/// A visit to the year in review as a whole. The host times and submits it on its tracker.
struct YearInReviewViewEvent {
  LUMETRIC_EVENT(required(YIRDetailedData, yIRDetailedData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
