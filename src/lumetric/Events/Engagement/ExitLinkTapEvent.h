#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Engagement/ExternalLinkData.h"

namespace lumetric {

/// The user followed a link out of the application.
struct ExitLinkTapEvent {
  LUMETRIC_EVENT(required(ExternalLinkData, externalLinkData), required(EventData, eventData));
};

}  // namespace lumetric
