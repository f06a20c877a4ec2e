/*
 * Declares the payload for a change of the scroll view setting, tied to a session and a title.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/ReadingSessionData.h"
#include "lumetric/Records/Reader/ScrollViewSettingData.h"

namespace lumetric {

/// The user switched between scrolling and turning pages.
struct ReadingScrollViewSettingChangeEvent {
  // ScrollViewSettingData is required; PageTurnSettingEvent, by contrast, carries its own record
  // with no session or title.
  LUMETRIC_EVENT(required(ReadingSessionData, readingSessionData),
                 required(ContentData, contentData),
                 required(ScrollViewSettingData, scrollViewSettingData),
                 required(EventData, eventData));
};

}  // namespace lumetric
