#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/WidgetData.h"

namespace lumetric {

/// The user acted on one of the application's widgets.
struct WidgetEngagementEvent {
  LUMETRIC_EVENT(required(WidgetData, widgetData),
                 optional(ContentData, contentData),
                 required(EventData, eventData));
};

}  // namespace lumetric
