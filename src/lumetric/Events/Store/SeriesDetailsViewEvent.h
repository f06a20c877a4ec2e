#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ExposureData.h"
#include "lumetric/Records/LinkData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/Store/AltSeriesContentTypeExposureData.h"

namespace lumetric {

/// A visit to the store's page of one series.
struct SeriesDetailsViewEvent {
  LUMETRIC_EVENT(optional(ExposureData, exposureData),
                 required(SeriesData, seriesData),
                 optional(AltSeriesContentTypeExposureData, altSeriesContentTypeExposureData),
                 optional(LinkData, linkData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
