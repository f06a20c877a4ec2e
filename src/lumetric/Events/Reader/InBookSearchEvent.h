/*
 * Declares the payload for a search inside a book, tied to the reading session it happened in.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/ReadingSessionData.h"
#include "lumetric/Records/SearchData.h"
#include "lumetric/Records/SeriesData.h"

namespace lumetric {

/// The user searched the text of the open book.
struct InBookSearchEvent {
  // SearchData is optional, so a search can be reported without it, but session and content are
  // required.
  LUMETRIC_EVENT(required(ReadingSessionData, readingSessionData),
                 required(ContentData, contentData),
                 optional(SearchData, searchData),
                 optional(SeriesData, seriesData),
                 required(EventData, eventData));
};

}  // namespace lumetric
