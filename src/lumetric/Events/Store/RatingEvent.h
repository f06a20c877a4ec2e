#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/Store/RatingData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// The user gave a title stars.
struct RatingEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(RatingData, ratingData),
                 optional(UpSellData, upSellData),
                 optional(SeriesData, seriesData),
                 required(EventData, eventData));
};

}  // namespace lumetric
