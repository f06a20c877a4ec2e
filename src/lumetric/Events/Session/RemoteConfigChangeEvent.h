#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Session/RemoteConfigNamespaceData.h"

namespace lumetric {

/// The user's experiments in one namespace changed.
struct RemoteConfigChangeEvent {
  LUMETRIC_EVENT(optional(RemoteConfigNamespaceData, remoteConfigNamespaceData),
                 required(EventData, eventData));
};

}  // namespace lumetric
