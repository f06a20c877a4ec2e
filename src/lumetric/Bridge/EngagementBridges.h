#pragma once

#include "lumetric/Platform/Base/Config.h"

// The bridge records and bridged enums of the engagement events.
#include "lumetric/Bridge/Engagement/BridgedActionType.h"
#include "lumetric/Bridge/Engagement/BridgedNotificationEngagementData.h"
#include "lumetric/Bridge/Engagement/BridgedTargetType.h"
