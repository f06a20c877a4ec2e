/*
 * Declares the payload for the start of a purchase, joining the title and purchase records to
 * optional ones about exposure, upsell, series and suggestion.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/AltContentTypeExposureData.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/ContentExposureData.h"
#include "lumetric/Records/ContentStoreData.h"
#include "lumetric/Records/PrevAltContentExposureData.h"
#include "lumetric/Records/Purchase/PurchaseData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/SuggestionData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// The user set out to buy a title.
struct PurchaseAttemptEvent {
  // Content, purchase and event data are the required core; the other records are optional, so a
  // purchase with no upsell or series still fits. PurchaseFailEvent repeats this list in the same
  // order, so a change here probably belongs there too.
  LUMETRIC_EVENT(optional(AltContentTypeExposureData, altContentTypeExposureData),
                 required(ContentData, contentData),
                 optional(ContentStoreData, contentStoreData),
                 optional(ContentExposureData, contentExposureData),
                 optional(PrevAltContentExposureData, prevAltContentExposureData),
                 required(PurchaseData, purchaseData),
                 optional(UpSellData, upSellData),
                 optional(SeriesData, seriesData),
                 optional(SuggestionData, suggestionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
