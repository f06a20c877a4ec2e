#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/ContentStoreData.h"
#include "lumetric/Records/SectionData.h"

namespace lumetric {

/// A preorder did not go through. No record says why.
struct PreorderFailEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 optional(ContentStoreData, contentStoreData),
                 optional(SectionData, sectionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
