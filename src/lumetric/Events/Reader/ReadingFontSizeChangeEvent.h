#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/FontSizeData.h"
#include "lumetric/Records/Reader/ReadingSessionData.h"

namespace lumetric {

/// The user made the text larger or smaller while reading.
struct ReadingFontSizeChangeEvent {
  LUMETRIC_EVENT(required(ReadingSessionData, readingSessionData),
                 required(ContentData, contentData),
                 required(FontSizeData, fontSizeData),
                 required(EventData, eventData));
};

}  // namespace lumetric
