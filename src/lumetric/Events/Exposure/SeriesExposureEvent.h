/*
 * Declares the records for a timed exposure of a series.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ExposureData.h"
#include "lumetric/Records/LinkData.h"
#include "lumetric/Records/SeriesData.h"

namespace lumetric {

/// A series was on screen.
struct SeriesExposureEvent {
  // Unlike the section and content exposures, this one makes the link optional and lists no page
  // or section.
  LUMETRIC_EVENT(required(SeriesData, seriesData),
                 optional(ExposureData, exposureData),
                 optional(LinkData, linkData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
