#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Engagement/ShareContextData.h"

namespace lumetric {

/// The user shared one piece of content.
struct ShareEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 optional(ShareContextData, shareContextData),
                 required(EventData, eventData));
};

}  // namespace lumetric
