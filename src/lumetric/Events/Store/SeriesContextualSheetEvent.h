#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/SeriesData.h"

namespace lumetric {

/// The time for which the contextual sheet of a series was open.
struct SeriesContextualSheetEvent {
  LUMETRIC_EVENT(required(SeriesData, seriesData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
