#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/SingleCollectionData.h"

namespace lumetric {

/// A visit to the screen of one collection.
struct CollectionScreenViewEvent {
  LUMETRIC_EVENT(required(SingleCollectionData, singleCollectionData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
