/*
 * Declares the payload for a failed gift, joining the title's records to one about the failure.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/ContentExposureData.h"
#include "lumetric/Records/ContentStoreData.h"
#include "lumetric/Records/Purchase/GiftFailData.h"

namespace lumetric {

/// A title could not be given as a gift.
struct GiftFailEvent {
  // GiftFailData is required, so code that reports a failure has to supply it. Unlike GiftEvent,
  // this has no suggestion slot.
  LUMETRIC_EVENT(required(ContentData, contentData),
                 optional(ContentStoreData, contentStoreData),
                 optional(ContentExposureData, contentExposureData),
                 required(GiftFailData, giftFailData),
                 required(EventData, eventData));
};

}  // namespace lumetric
