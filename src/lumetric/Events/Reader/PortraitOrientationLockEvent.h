#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"

namespace lumetric {

/// The user worked the lock that keeps the reader in portrait.
struct PortraitOrientationLockEvent {
  LUMETRIC_EVENT(required(EventData, eventData));
};

}  // namespace lumetric
