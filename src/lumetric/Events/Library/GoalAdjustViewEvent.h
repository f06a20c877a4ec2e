#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Library/GoalAdjustTypeData.h"

namespace lumetric {

/// The view for adjusting a goal was shown. The host submits it on its tracker.
struct GoalAdjustViewEvent {
  LUMETRIC_EVENT(required(GoalAdjustTypeData, goalAdjustTypeData), required(EventData, eventData));
};

}  // namespace lumetric
