/*
 * Declares the records for a click, from the clicked element up to the section and page that hold
 * it.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/BrickData.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Engagement/ClickData.h"
#include "lumetric/Records/FlowcaseData.h"
#include "lumetric/Records/PageData.h"
#include "lumetric/Records/SectionData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// The user clicked an element of a page. `instrumentingTallykitClickEvent` makes an action report
/// this by itself.
struct ClickEvent {
  // Click, page and section are required, so each click has a place. What was clicked varies: a
  // click with no book behind it leaves out `ContentData`, and one outside a flowcase leaves out
  // `FlowcaseData`.
  LUMETRIC_EVENT(required(ClickData, clickData),
                 required(PageData, pageData),
                 required(SectionData, sectionData),
                 optional(FlowcaseData, flowcaseData),
                 optional(BrickData, brickData),
                 optional(ContentData, contentData),
                 optional(UpSellData, upSellData),
                 optional(SeriesData, seriesData),
                 required(EventData, eventData));
};

}  // namespace lumetric
