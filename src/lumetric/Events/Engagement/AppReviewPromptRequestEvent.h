#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Engagement/LocationData.h"

namespace lumetric {

/// The application asked the system for the prompt that invites a review of it.
struct AppReviewPromptRequestEvent {
  LUMETRIC_EVENT(required(LocationData, locationData), required(EventData, eventData));
};

}  // namespace lumetric
