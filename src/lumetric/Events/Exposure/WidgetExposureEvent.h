#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/WidgetData.h"

namespace lumetric {

/// One of the application's widgets was shown. Unlike the other exposures, it is not timed.
struct WidgetExposureEvent {
  LUMETRIC_EVENT(required(WidgetData, widgetData), required(EventData, eventData));
};

}  // namespace lumetric
