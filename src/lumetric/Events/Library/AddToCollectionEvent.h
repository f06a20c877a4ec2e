/*
 * Declares the payload for a title joining a collection, pairing the collection's record with the
 * title's.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Library/CollectionData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/SuggestionData.h"

namespace lumetric {

/// A title was put into a collection.
struct AddToCollectionEvent {
  // Series and suggestion are optional, so a title with neither still fits;
  // RemoveFromCollectionEvent has no slot for them.
  LUMETRIC_EVENT(required(CollectionData, collectionData),
                 required(ContentData, contentData),
                 optional(SeriesData, seriesData),
                 optional(SuggestionData, suggestionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
