#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/DevidGoalsData.h"
#include "lumetric/Records/ReadingGoalsData.h"

namespace lumetric {

/// Where the user stands with their reading and book goals.
struct GoalStateEvent {
  LUMETRIC_EVENT(optional(ReadingGoalsData, readingGoalsData),
                 optional(DevidGoalsData, devidGoalsData),
                 required(EventData, eventData));
};

}  // namespace lumetric
