#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/SuggestionData.h"

namespace lumetric {

/// The user marked a title as one that they love.
struct LoveEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 optional(SuggestionData, suggestionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
