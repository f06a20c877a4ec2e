#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Library/WelcomeScreenData.h"

namespace lumetric {

/// A welcome screen was shown. The host times and submits it on its tracker.
struct WelcomeScreenViewEvent {
  LUMETRIC_EVENT(required(WelcomeScreenData, welcomeScreenData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
