/*
 * Declares the payload for a gifted title, built around the title's content record.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/ContentExposureData.h"
#include "lumetric/Records/ContentStoreData.h"
#include "lumetric/Records/SuggestionData.h"

namespace lumetric {

/// The user gave a title to someone.
struct GiftEvent {
  // Content and event data are the only required records, so a gift with no store, exposure or
  // suggestion record still fits.
  LUMETRIC_EVENT(required(ContentData, contentData),
                 optional(ContentStoreData, contentStoreData),
                 optional(ContentExposureData, contentExposureData),
                 optional(SuggestionData, suggestionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
