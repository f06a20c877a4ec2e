/*
 * Declares the payload for a page colour change, tying the colour record to a session and a title.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/BackgroundColorData.h"
#include "lumetric/Records/Reader/ReadingSessionData.h"

namespace lumetric {

/// The user chose another page colour while reading.
struct ReadingBackgroundColorChangeEvent {
  // BackgroundColorData is required, so the event can't be declared complete without a colour
  // record.
  LUMETRIC_EVENT(required(ReadingSessionData, readingSessionData),
                 required(ContentData, contentData),
                 required(BackgroundColorData, backgroundColorData),
                 required(EventData, eventData));
};

}  // namespace lumetric
