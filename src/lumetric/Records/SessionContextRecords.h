#pragma once

#include "lumetric/Platform/Base/Config.h"

// The records of a session's context, which no event carries.
#include "lumetric/Records/Session/AppData.h"
#include "lumetric/Records/Session/CampaignData.h"
#include "lumetric/Records/Session/DebugData.h"
#include "lumetric/Records/Session/DeviceData.h"
#include "lumetric/Records/Session/ReferralData.h"
#include "lumetric/Records/Session/SessionData.h"
#include "lumetric/Records/Session/UserData.h"
