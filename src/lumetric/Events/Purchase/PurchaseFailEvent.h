/*
 * Declares the payload for a purchase that did not complete. It carries the same records as
 * PurchaseAttemptEvent plus one about the failure, so the two can be compared field by field.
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
#include "lumetric/Records/Purchase/PurchaseFailData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/SuggestionData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// A purchase ended in an error, or was called off.
struct PurchaseFailEvent {
  // PurchaseFailData is required even when the purchase was called off, so a cancellation needs
  // that record as well as an error does. It is the one addition to the PurchaseAttemptEvent list;
  // keep the shared entries in step.
  LUMETRIC_EVENT(optional(AltContentTypeExposureData, altContentTypeExposureData),
                 required(ContentData, contentData),
                 optional(ContentStoreData, contentStoreData),
                 optional(ContentExposureData, contentExposureData),
                 optional(PrevAltContentExposureData, prevAltContentExposureData),
                 required(PurchaseData, purchaseData),
                 required(PurchaseFailData, purchaseFailData),
                 optional(UpSellData, upSellData),
                 optional(SeriesData, seriesData),
                 optional(SuggestionData, suggestionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
