#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/BrightnessData.h"
#include "lumetric/Records/Reader/ReadingSessionData.h"

namespace lumetric {

/// The user made the screen brighter or dimmer while reading.
struct ReadingBrightnessChangeEvent {
  LUMETRIC_EVENT(required(ReadingSessionData, readingSessionData),
                 required(ContentData, contentData),
                 required(BrightnessData, brightnessData),
                 required(EventData, eventData));
};

}  // namespace lumetric
