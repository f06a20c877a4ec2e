#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"

namespace lumetric {

/// The application left the foreground.
struct AppResignEvent {
  LUMETRIC_EVENT(required(EventData, eventData));
};

}  // namespace lumetric
