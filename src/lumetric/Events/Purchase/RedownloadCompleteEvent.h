/*
 * Declares the payload for a finished redownload, with the title's records and a timing record.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/ContentStoreData.h"
#include "lumetric/Records/SectionData.h"

namespace lumetric {

/// A redownload finished, and how long it took.
struct RedownloadCompleteEvent {
  // TimedData is required because the event reports a duration; store and section data may be
  // absent.
  LUMETRIC_EVENT(required(ContentData, contentData),
                 optional(ContentStoreData, contentStoreData),
                 optional(SectionData, sectionData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
