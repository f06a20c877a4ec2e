#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Events/Search/ClearSearchHistoryEvent.h"
#include "lumetric/Events/Search/PredictiveSearchSuggestionEvent.h"
#include "lumetric/Events/Search/SearchCompleteEvent.h"
#include "lumetric/Events/Search/SearchEndEvent.h"
#include "lumetric/Events/Search/SearchEvent.h"
#include "lumetric/Events/Search/SearchFallbackEvent.h"
#include "lumetric/Events/Search/SearchResultSelectEvent.h"
#include "lumetric/Events/Search/SearchResultsReturnedEvent.h"
#include "lumetric/Events/Search/SearchSuggestionsReturnedEvent.h"
#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using SearchEvents = TypeList<ClearSearchHistoryEvent,
                              PredictiveSearchSuggestionEvent,
                              SearchCompleteEvent,
                              SearchEndEvent,
                              SearchEvent,
                              SearchFallbackEvent,
                              SearchResultSelectEvent,
                              SearchResultsReturnedEvent,
                              SearchSuggestionsReturnedEvent>;

}  // namespace lumetric
