#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Store/ScrollData.h"

namespace lumetric {

/// One scroll of a product page.
struct ContentDetailsViewScrollEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(ScrollData, scrollData),
                 required(EventData, eventData));
};

}  // namespace lumetric
