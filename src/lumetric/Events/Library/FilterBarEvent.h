#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"

namespace lumetric {

/// The user used the filter bar. The host submits it on its tracker.
struct FilterBarEvent {
  LUMETRIC_EVENT(required(EventData, eventData));
};

}  // namespace lumetric
