#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/OrientationData.h"

namespace lumetric {

/// The first event of a session. The host submits it when it hears that one has started.
struct AppSessionStartEvent {
  LUMETRIC_EVENT(optional(OrientationData, orientationData), required(EventData, eventData));
};

}  // namespace lumetric
