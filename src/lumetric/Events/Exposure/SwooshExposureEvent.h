/*
 * Declares the records for a timed exposure of a `swoosh` section.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/LinkData.h"
#include "lumetric/Records/PageData.h"
#include "lumetric/Records/SectionData.h"
#include "lumetric/Records/SuggestionData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// A section of the type `swoosh` was on screen.
struct SwooshExposureEvent {
  // These records are a subset of those in `SectionExposureEvent`, which also allows goals,
  // personalization and series; here, only the up-sell and the suggestion are optional.
  LUMETRIC_EVENT(required(SectionData, sectionData),
                 required(LinkData, linkData),
                 required(PageData, pageData),
                 optional(UpSellData, upSellData),
                 optional(SuggestionData, suggestionData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
