/*
 * Declares the payload for an orientation change during a reading session.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/OrientationData.h"
#include "lumetric/Records/Reader/ReadingSessionData.h"

namespace lumetric {

/// The reader turned between portrait and landscape.
struct ReadingOrientationChangeEvent {
  // OrientationData is optional here, as in ReadEvent, so code that reads this event can't count
  // on the orientation being present.
  LUMETRIC_EVENT(required(ReadingSessionData, readingSessionData),
                 required(ContentData, contentData),
                 optional(OrientationData, orientationData),
                 required(EventData, eventData));
};

}  // namespace lumetric
