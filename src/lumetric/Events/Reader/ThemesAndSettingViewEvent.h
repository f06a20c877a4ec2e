#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/ThemesData.h"

namespace lumetric {

/// The reader showed its panel of themes and settings.
struct ThemesAndSettingViewEvent {
  LUMETRIC_EVENT(required(ThemesData, themesData),
                 optional(ContentData, contentData),
                 required(EventData, eventData));
};

}  // namespace lumetric
