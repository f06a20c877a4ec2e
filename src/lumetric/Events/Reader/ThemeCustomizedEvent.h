#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/LayoutOptionData.h"
#include "lumetric/Records/Reader/TextData.h"
#include "lumetric/Records/Reader/ThemesData.h"

namespace lumetric {

/// The user changed a theme's text or layout.
struct ThemeCustomizedEvent {
  LUMETRIC_EVENT(required(ThemesData, themesData),
                 required(TextData, textData),
                 required(LayoutOptionData, layoutOptionData),
                 optional(ContentData, contentData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
