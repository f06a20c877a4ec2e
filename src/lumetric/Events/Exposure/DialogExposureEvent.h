#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/DialogData.h"
#include "lumetric/Records/LinkData.h"

namespace lumetric {

/// A dialog was on screen; the link says how the user came to it.
struct DialogExposureEvent {
  LUMETRIC_EVENT(required(DialogData, dialogData),
                 required(LinkData, linkData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
