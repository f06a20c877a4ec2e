#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Reader/LayoutOptionData.h"
#include "lumetric/Records/Reader/TextData.h"
#include "lumetric/Records/Reader/ThemesData.h"

namespace lumetric {

/// One visit to the view in which a theme is customised.
struct ThemeCustomizeViewEvent {
  LUMETRIC_EVENT(required(ThemesData, themesData),
                 required(TextData, textData),
                 optional(LayoutOptionData, layoutOptionData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
