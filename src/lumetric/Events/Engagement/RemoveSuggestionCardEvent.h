/*
 * Declares the records for a dismissed suggestion, whatever kind of item it proposed.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/GenreData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/SuggestionData.h"

namespace lumetric {

/// The user dismissed a suggested book, series or genre.
struct RemoveSuggestionCardEvent {
  // Content, series and genre are each optional because a card may stand for any of them; the
  // reporting code chooses which to push.
  LUMETRIC_EVENT(required(SuggestionData, suggestionData),
                 optional(ContentData, contentData),
                 optional(SeriesData, seriesData),
                 optional(GenreData, genreData),
                 required(EventData, eventData));
};

}  // namespace lumetric
