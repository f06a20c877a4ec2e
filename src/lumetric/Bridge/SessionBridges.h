#pragma once

#include "lumetric/Platform/Base/Config.h"

// The bridge records and bridged enums of the session events.
#include "lumetric/Bridge/Session/BridgedEndReasonType.h"
#include "lumetric/Bridge/Session/BridgedLaunchType.h"
#include "lumetric/Bridge/Session/BridgedReaderyTreatmentData.h"
#include "lumetric/Bridge/Session/BridgedRemoteConfigNamespaceData.h"
#include "lumetric/Bridge/Session/BridgedSessionListeningData.h"
#include "lumetric/Bridge/Session/BridgedSessionReadingData.h"
#include "lumetric/Bridge/Session/BridgedUserEventStorageData.h"
