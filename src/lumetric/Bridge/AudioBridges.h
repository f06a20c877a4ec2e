#pragma once

#include "lumetric/Platform/Base/Config.h"

// The bridge records and bridged enums of the audio events.
#include "lumetric/Bridge/Audio/BridgedBitRateData.h"
#include "lumetric/Bridge/Audio/BridgedErrorData.h"
#include "lumetric/Bridge/Audio/BridgedListeningSessionData.h"
