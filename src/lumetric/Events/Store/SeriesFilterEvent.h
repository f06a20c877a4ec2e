#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/Store/FormatFilterData.h"

namespace lumetric {

/// The user filtered or sorted the titles of a series.
struct SeriesFilterEvent {
  LUMETRIC_EVENT(required(SeriesData, seriesData),
                 required(FormatFilterData, formatFilterData),
                 required(EventData, eventData));
};

}  // namespace lumetric
