#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Search/SearchMethodData.h"
#include "lumetric/Records/Search/SearchSuggestionData.h"
#include "lumetric/Records/Search/SearchSuggestionSelectionData.h"
#include "lumetric/Records/SearchData.h"

namespace lumetric {

/// A query was run, whether typed or taken from the suggestions.
struct SearchCompleteEvent {
  LUMETRIC_EVENT(optional(SearchData, searchData),
                 required(SearchMethodData, searchMethodData),
                 optional(SearchSuggestionData, searchSuggestionData),
                 optional(SearchSuggestionSelectionData, searchSuggestionSelectionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
