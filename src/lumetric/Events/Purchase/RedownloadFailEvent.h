/*
 * Declares the payload for a redownload that failed, pairing the failure record with a timing
 * record.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/ContentStoreData.h"
#include "lumetric/Records/Purchase/RedownloadFailData.h"
#include "lumetric/Records/SectionData.h"

namespace lumetric {

/// A redownload broke off, and how long it had run.
struct RedownloadFailEvent {
  // This is the RedownloadCompleteEvent list plus a required RedownloadFailData. TimedData stays
  // required, so a failed run needs its timing too.
  LUMETRIC_EVENT(required(ContentData, contentData),
                 optional(ContentStoreData, contentStoreData),
                 optional(SectionData, sectionData),
                 required(RedownloadFailData, redownloadFailData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
