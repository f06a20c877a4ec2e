#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/Store/WantListRemovalData.h"
#include "lumetric/Records/Store/WantListRemovalTypeData.h"

namespace lumetric {

/// One or more titles left the want list.
struct RemoveFromWantListEvent {
  LUMETRIC_EVENT(required(WantListRemovalData, wantListRemovalData),
                 required(WantListRemovalTypeData, wantListRemovalTypeData),
                 optional(SeriesData, seriesData),
                 required(EventData, eventData));
};

}  // namespace lumetric
