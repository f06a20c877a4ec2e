#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/TabData.h"

namespace lumetric {

/// One stay on a tab of the application.
struct TabViewEvent {
  LUMETRIC_EVENT(required(TabData, tabData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
