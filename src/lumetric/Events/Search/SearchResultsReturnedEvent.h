#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Search/SearchResultsData.h"
#include "lumetric/Records/SearchData.h"

namespace lumetric {

/// The results of a search arrived.
struct SearchResultsReturnedEvent {
  LUMETRIC_EVENT(optional(SearchData, searchData),
                 required(SearchResultsData, searchResultsData),
                 required(EventData, eventData));
};

}  // namespace lumetric
