/*
 * Declares the payload for a whole reading session, combining the session and title with the
 * reader's settings and a timing record. The setting-change events carry the same session record
 * type but no timing.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/DoNotDisturbData.h"
#include "lumetric/Records/OrientationData.h"
#include "lumetric/Records/Reader/ContentSettingsData.h"
#include "lumetric/Records/Reader/ReadingSessionData.h"
#include "lumetric/Records/Reader/ReadingSettingsData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// One reading session in the reader.
struct ReadEvent {
  // Reading settings and do-not-disturb data are required, while content settings and orientation
  // are optional, so code that reads this event must allow for their absence.
  LUMETRIC_EVENT(required(ReadingSessionData, readingSessionData),
                 required(ContentData, contentData),
                 required(ReadingSettingsData, readingSettingsData),
                 optional(UpSellData, upSellData),
                 optional(ContentSettingsData, contentSettingsData),
                 optional(OrientationData, orientationData),
                 required(DoNotDisturbData, doNotDisturbData),
                 optional(SeriesData, seriesData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
