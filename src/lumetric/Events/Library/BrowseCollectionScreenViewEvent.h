#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Library/CollectionSummaryData.h"

namespace lumetric {

/// A visit to the screen that lists all the collections.
struct BrowseCollectionScreenViewEvent {
  LUMETRIC_EVENT(required(CollectionSummaryData, collectionSummaryData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
