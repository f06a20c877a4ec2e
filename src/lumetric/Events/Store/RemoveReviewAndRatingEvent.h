#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Store/ReviewTypeData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// The user withdrew their rating of a title, their review, or both.
struct RemoveReviewAndRatingEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(ReviewTypeData, reviewTypeData),
                 optional(UpSellData, upSellData),
                 required(EventData, eventData));
};

}  // namespace lumetric
