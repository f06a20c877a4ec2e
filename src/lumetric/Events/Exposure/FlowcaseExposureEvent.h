/*
 * Declares the records for a timed exposure of a flowcase, within its section and page.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/FlowcaseData.h"
#include "lumetric/Records/LinkData.h"
#include "lumetric/Records/MediaData.h"
#include "lumetric/Records/PageData.h"
#include "lumetric/Records/SectionData.h"
#include "lumetric/Records/SuggestionData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// One flowcase of a page's section was on screen.
struct FlowcaseExposureEvent {
  // `FlowcaseData` is required here but optional in `ContentExposureEvent` and `ClickEvent`, where
  // it is only context. There is no `ContentData` in the list, so a single book's exposure belongs
  // in `ContentExposureEvent`.
  LUMETRIC_EVENT(required(SectionData, sectionData),
                 required(FlowcaseData, flowcaseData),
                 required(LinkData, linkData),
                 required(PageData, pageData),
                 optional(MediaData, mediaData),
                 optional(UpSellData, upSellData),
                 optional(SuggestionData, suggestionData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
