#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/LinkData.h"
#include "lumetric/Records/PageData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// The host showed a page that has no event of its own.
struct PageViewEvent {
  LUMETRIC_EVENT(required(PageData, pageData),
                 optional(LinkData, linkData),
                 optional(ContentData, contentData),
                 optional(UpSellData, upSellData),
                 optional(SeriesData, seriesData),
                 required(EventData, eventData));
};

}  // namespace lumetric
