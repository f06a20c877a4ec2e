#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Library/DailyGoalsReachedData.h"
#include "lumetric/Records/Library/YearlyGoalsReachedData.h"

namespace lumetric {

/// The user met a reading goal. Both goals are sent, whichever it was.
struct ReadingGoalReachedEvent {
  LUMETRIC_EVENT(required(DailyGoalsReachedData, dailyGoalsReachedData),
                 required(YearlyGoalsReachedData, yearlyGoalsReachedData),
                 required(EventData, eventData));
};

}  // namespace lumetric
