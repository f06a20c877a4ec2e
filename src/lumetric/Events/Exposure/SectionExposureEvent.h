/*
 * Declares the records for a timed exposure of a whole section, with optional ones that suit only
 * some types of section.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/DevidGoalsData.h"
#include "lumetric/Records/LinkData.h"
#include "lumetric/Records/OnDevicePersonalizationPropertyData.h"
#include "lumetric/Records/PageData.h"
#include "lumetric/Records/ReadingGoalsData.h"
#include "lumetric/Records/SectionData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/SuggestionData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// A section of a page, of any type, was on screen.
struct SectionExposureEvent {
  // Section, link and page are required for each type of section. The two goals records, the
  // series and the others marked optional depend on what the section shows, and a recipe may pass
  // an empty `std::optional` for those that do not apply.
  LUMETRIC_EVENT(required(SectionData, sectionData),
                 required(LinkData, linkData),
                 optional(ReadingGoalsData, readingGoalsData),
                 optional(DevidGoalsData, devidGoalsData),
                 required(PageData, pageData),
                 optional(UpSellData, upSellData),
                 optional(OnDevicePersonalizationPropertyData, onDevicePersonalizationPropertyData),
                 optional(SeriesData, seriesData),
                 optional(SuggestionData, suggestionData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
