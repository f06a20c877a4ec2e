#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"

namespace lumetric {

/// The user chose to report a problem with a title.
struct ReportAnIssueEvent {
  LUMETRIC_EVENT(required(ContentData, contentData), required(EventData, eventData));
};

}  // namespace lumetric
