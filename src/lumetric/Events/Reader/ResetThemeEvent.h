#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Reader/LayoutOptionData.h"
#include "lumetric/Records/Reader/TextData.h"

namespace lumetric {

/// The user undid their changes to a theme.
struct ResetThemeEvent {
  LUMETRIC_EVENT(optional(TextData, textData),
                 optional(LayoutOptionData, layoutOptionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
