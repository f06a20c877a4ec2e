#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/LinkData.h"
#include "lumetric/Records/MediaData.h"
#include "lumetric/Records/PageData.h"
#include "lumetric/Records/SectionData.h"
#include "lumetric/Records/Store/MediaEngagementData.h"

namespace lumetric {

/// The user engaged with a media item in the store. It has a duration only if the host timed it.
struct MediaEngageEvent {
  LUMETRIC_EVENT(required(MediaData, mediaData),
                 required(MediaEngagementData, mediaEngagementData),
                 optional(SectionData, sectionData),
                 optional(PageData, pageData),
                 required(EventData, eventData),
                 optional(TimedData, timedData),
                 optional(LinkData, linkData));
};

}  // namespace lumetric
