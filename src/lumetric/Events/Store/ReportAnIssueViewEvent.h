#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"

namespace lumetric {

/// A visit to the screen on which a problem with a title is reported.
struct ReportAnIssueViewEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
