/*
 * Declares the records for a timed exposure of one content cell, combining the item with the
 * section, page and link that place it.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/ContentExposureData.h"
#include "lumetric/Records/FlowcaseData.h"
#include "lumetric/Records/LinkData.h"
#include "lumetric/Records/MediaData.h"
#include "lumetric/Records/OnDevicePersonalizationPropertyData.h"
#include "lumetric/Records/PageData.h"
#include "lumetric/Records/SectionData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/SuggestionData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// The cell of one book or audiobook was on screen, in a section of a page.
struct ContentExposureEvent {
  // Section, content, link and page are required, because the cell is reported by its position as
  // well as its item. `FlowcaseData` is optional since a cell need not sit in a flowcase.
  // `TimedData` makes this an event with a duration, so a recipe that emits it can set the
  // beginning with `Emission::startedAt`.
  LUMETRIC_EVENT(required(SectionData, sectionData),
                 required(ContentData, contentData),
                 optional(ContentExposureData, contentExposureData),
                 optional(FlowcaseData, flowcaseData),
                 required(LinkData, linkData),
                 required(PageData, pageData),
                 optional(MediaData, mediaData),
                 optional(UpSellData, upSellData),
                 optional(OnDevicePersonalizationPropertyData, onDevicePersonalizationPropertyData),
                 optional(SeriesData, seriesData),
                 optional(SuggestionData, suggestionData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
