#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Engagement/DragDropData.h"

namespace lumetric {

/// The user dragged content and dropped it.
struct DragDropEvent {
  LUMETRIC_EVENT(required(DragDropData, dragDropData), required(EventData, eventData));
};

}  // namespace lumetric
