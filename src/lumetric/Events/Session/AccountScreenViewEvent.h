#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"

namespace lumetric {

/// One visit to the account screen.
struct AccountScreenViewEvent {
  LUMETRIC_EVENT(required(EventData, eventData), required(TimedData, timedData));
};

}  // namespace lumetric
