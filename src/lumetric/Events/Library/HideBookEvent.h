#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"

namespace lumetric {

/// The user hid a title from their library.
struct HideBookEvent {
  LUMETRIC_EVENT(required(ContentData, contentData), required(EventData, eventData));
};

}  // namespace lumetric
