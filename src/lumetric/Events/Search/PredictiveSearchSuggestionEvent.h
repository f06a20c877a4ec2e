#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"

namespace lumetric {

/// Search made a predictive suggestion. The event says only that it happened.
struct PredictiveSearchSuggestionEvent {
  LUMETRIC_EVENT(required(EventData, eventData));
};

}  // namespace lumetric
