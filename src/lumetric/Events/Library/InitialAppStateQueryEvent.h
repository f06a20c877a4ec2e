#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Library/CollectionSummaryData.h"
#include "lumetric/Records/Library/LibraryData.h"
#include "lumetric/Records/Library/ReadingNowData.h"

namespace lumetric {

/// The library, the titles in progress and the collections, as the host found them at launch.
struct InitialAppStateQueryEvent {
  LUMETRIC_EVENT(optional(LibraryData, libraryData),
                 optional(ReadingNowData, readingNowData),
                 optional(CollectionSummaryData, collectionSummaryData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
