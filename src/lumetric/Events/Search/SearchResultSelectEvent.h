#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/GenreData.h"
#include "lumetric/Records/Search/SearchResultsData.h"
#include "lumetric/Records/Search/SearchSelectionData.h"
#include "lumetric/Records/SearchData.h"
#include "lumetric/Records/SeriesData.h"

namespace lumetric {

/// The user opened one of the results. It carries all of them beside the chosen one.
struct SearchResultSelectEvent {
  LUMETRIC_EVENT(required(SearchData, searchData),
                 required(SearchSelectionData, searchSelectionData),
                 required(SearchResultsData, searchResultsData),
                 optional(ContentData, contentData),
                 optional(SeriesData, seriesData),
                 optional(GenreData, genreData),
                 required(EventData, eventData));
};

}  // namespace lumetric
