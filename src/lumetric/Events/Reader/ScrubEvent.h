#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/ReadingSettingsData.h"
#include "lumetric/Records/Reader/ScrubData.h"

namespace lumetric {

/// The user dragged the scrubber to another place in the book.
struct ScrubEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(ReadingSettingsData, readingSettingsData),
                 required(ScrubData, scrubData),
                 required(EventData, eventData));
};

}  // namespace lumetric
