/*
 * Declares the payload for marking a book finished, centred on the title rather than a reading
 * session.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/MarkedData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/SuggestionData.h"

namespace lumetric {

/// The user declared a book finished.
struct MarkAsFinishedEvent {
  // MarkedData is optional, as are series and suggestion, so content and event data are enough.
  LUMETRIC_EVENT(required(ContentData, contentData),
                 optional(SeriesData, seriesData),
                 optional(SuggestionData, suggestionData),
                 optional(MarkedData, markedData),
                 required(EventData, eventData));
};

}  // namespace lumetric
