#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Search/SearchSuggestionData.h"
#include "lumetric/Records/SearchData.h"

namespace lumetric {

/// Suggestions arrived for what the user has typed.
struct SearchSuggestionsReturnedEvent {
  LUMETRIC_EVENT(required(SearchData, searchData),
                 required(SearchSuggestionData, searchSuggestionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
