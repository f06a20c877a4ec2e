#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Session/CellularData.h"

namespace lumetric {

/// The device moved to another network technology.
struct CellularToggleEvent {
  LUMETRIC_EVENT(required(CellularData, cellularData), required(EventData, eventData));
};

}  // namespace lumetric
