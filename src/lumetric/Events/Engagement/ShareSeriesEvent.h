#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/SeriesData.h"

namespace lumetric {

/// The user shared a whole series.
struct ShareSeriesEvent {
  LUMETRIC_EVENT(required(SeriesData, seriesData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
