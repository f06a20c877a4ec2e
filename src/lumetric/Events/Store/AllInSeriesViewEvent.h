#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/SingleCollectionData.h"

namespace lumetric {

/// The store listed every title of a series or collection.
struct AllInSeriesViewEvent {
  LUMETRIC_EVENT(optional(SingleCollectionData, singleCollectionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
