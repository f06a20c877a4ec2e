#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"

namespace lumetric {

/// The application came back to the foreground.
struct AppResumeEvent {
  LUMETRIC_EVENT(required(EventData, eventData));
};

}  // namespace lumetric
