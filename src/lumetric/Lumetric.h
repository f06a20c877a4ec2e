#pragma once

// The whole public interface. Every header also stands alone, and compiles faster that way.

#include "lumetric/Bridge/ReaderBridges.h"
#include "lumetric/Bridge/SharedBridges.h"
#include "lumetric/Core/LMTracker.h"
#include "lumetric/Core/Logger.h"
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/EventReporter/LMAnalyticsTracking.h"
#include "lumetric/Events/AllEvents.h"
#include "lumetric/Platform/Base/Clock.h"
#include "lumetric/Platform/Base/MainQueue.h"
#include "lumetric/Platform/Coding/Decode.h"
#include "lumetric/Platform/Coding/Encode.h"
#include "lumetric/Platform/Runtime/Conversion.h"
#include "lumetric/Platform/Runtime/Runtime.h"
#include "lumetric/Platform/Services/Stewardry/SWProfileConnection.h"
#include "lumetric/Platform/Tallykit/SessionManager.h"
#include "lumetric/Platform/Tallykit/ToDict.h"
#include "lumetric/Platform/UI/Application.h"
#include "lumetric/Records/SharedRecords.h"
#include "lumetric/Version.h"
