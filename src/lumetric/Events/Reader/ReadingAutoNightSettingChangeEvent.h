#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/AutoNightThemeSettingData.h"
#include "lumetric/Records/Reader/ReadingSessionData.h"

namespace lumetric {

/// The user switched the automatic night theme on or off while reading.
struct ReadingAutoNightSettingChangeEvent {
  LUMETRIC_EVENT(required(ReadingSessionData, readingSessionData),
                 required(ContentData, contentData),
                 required(AutoNightThemeSettingData, autoNightThemeSettingData),
                 required(EventData, eventData));
};

}  // namespace lumetric
