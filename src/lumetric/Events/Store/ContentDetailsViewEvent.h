#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/AltContentTypeExposureData.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/ContentExposureData.h"
#include "lumetric/Records/ContentStoreData.h"
#include "lumetric/Records/FlowcaseData.h"
#include "lumetric/Records/LinkData.h"
#include "lumetric/Records/OnDevicePersonalizationPropertyData.h"
#include "lumetric/Records/PageData.h"
#include "lumetric/Records/PrevAltContentExposureData.h"
#include "lumetric/Records/Store/MaxScrollDepthData.h"
#include "lumetric/Records/SuggestionData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// A visit to a product page, the store's page of one title. It needs the link that led there, and
/// can do without the title.
struct ContentDetailsViewEvent {
  LUMETRIC_EVENT(optional(ContentData, contentData),
                 optional(ContentStoreData, contentStoreData),
                 optional(ContentExposureData, contentExposureData),
                 optional(MaxScrollDepthData, maxScrollDepthData),
                 optional(AltContentTypeExposureData, altContentTypeExposureData),
                 optional(PrevAltContentExposureData, prevAltContentExposureData),
                 required(LinkData, linkData),
                 optional(FlowcaseData, flowcaseData),
                 optional(PageData, pageData),
                 optional(UpSellData, upSellData),
                 optional(OnDevicePersonalizationPropertyData, onDevicePersonalizationPropertyData),
                 optional(SuggestionData, suggestionData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
