#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"

namespace lumetric {

/// The reader showed its settings in their contextual view.
struct ReadingSettingsContextualViewEvent {
  LUMETRIC_EVENT(optional(ContentData, contentData), required(EventData, eventData));
};

}  // namespace lumetric
