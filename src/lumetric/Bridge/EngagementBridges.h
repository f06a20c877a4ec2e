#pragma once

// The bridge records and bridged enums of the engagement events.
#include "lumetric/Bridge/Engagement/BridgedActionType.h"
#include "lumetric/Bridge/Engagement/BridgedNotificationEngagementData.h"
#include "lumetric/Bridge/Engagement/BridgedTargetType.h"
