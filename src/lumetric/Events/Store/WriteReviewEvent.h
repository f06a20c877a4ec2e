#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// The user wrote a review of a title. Its text is never sent.
struct WriteReviewEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 optional(UpSellData, upSellData),
                 optional(SeriesData, seriesData),
                 required(EventData, eventData));
};

}  // namespace lumetric
