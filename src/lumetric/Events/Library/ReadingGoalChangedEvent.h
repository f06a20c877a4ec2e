#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Library/ReadingGoalYearlyData.h"
#include "lumetric/Records/Library/ReadingGoalsDurationData.h"

namespace lumetric {

/// The user set a reading goal to a new value.
struct ReadingGoalChangedEvent {
  LUMETRIC_EVENT(optional(ReadingGoalsDurationData, readingGoalsDurationData),
                 required(ReadingGoalYearlyData, readingGoalYearlyData),
                 required(EventData, eventData));
};

}  // namespace lumetric
