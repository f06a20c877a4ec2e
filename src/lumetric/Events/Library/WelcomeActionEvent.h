#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Library/WelcomeActionData.h"
#include "lumetric/Records/Library/WelcomeScreenData.h"

namespace lumetric {

/// The user skipped a welcome screen or went on from it. The host times and submits it on its
/// tracker.
struct WelcomeActionEvent {
  LUMETRIC_EVENT(required(WelcomeScreenData, welcomeScreenData),
                 required(WelcomeActionData, welcomeActionData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
