#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/ContentStoreData.h"
#include "lumetric/Records/SectionData.h"

namespace lumetric {

/// The user set out to order a title ahead of its release.
struct PreorderAttemptEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 optional(ContentStoreData, contentStoreData),
                 optional(SectionData, sectionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
