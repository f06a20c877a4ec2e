#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Store/OptionListData.h"

namespace lumetric {

/// The user sent off a report, having picked the problem from a list.
struct ReportAnIssueCompletionEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(OptionListData, optionListData),
                 required(EventData, eventData));
};

}  // namespace lumetric
