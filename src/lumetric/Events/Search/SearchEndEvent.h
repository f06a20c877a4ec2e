#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Search/SearchEndData.h"
#include "lumetric/Records/Search/SearchSuggestionData.h"
#include "lumetric/Records/SearchData.h"

namespace lumetric {

/// The user cancelled, cleared or abandoned a search.
struct SearchEndEvent {
  LUMETRIC_EVENT(optional(SearchData, searchData),
                 required(SearchEndData, searchEndData),
                 optional(SearchSuggestionData, searchSuggestionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
