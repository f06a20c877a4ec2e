/*
 * Declares the records for a tooltip and, where there is one, its page.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Engagement/ToolTipData.h"
#include "lumetric/Records/PageData.h"

namespace lumetric {

/// A tooltip pointed out a feature.
struct ToolTipEvent {
  // `PageData` is optional here, whereas `ClickEvent` requires it.
  LUMETRIC_EVENT(required(ToolTipData, toolTipData),
                 optional(PageData, pageData),
                 required(EventData, eventData));
};

}  // namespace lumetric
