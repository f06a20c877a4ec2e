#pragma once

#include "lumetric/Platform/Base/Config.h"

// The bridge records and bridged enums of the library events.
#include "lumetric/Bridge/Library/BridgedCollectionIDData.h"
#include "lumetric/Bridge/Library/BridgedCollectionSummaryData.h"
#include "lumetric/Bridge/Library/BridgedDisplayType.h"
#include "lumetric/Bridge/Library/BridgedEditActionType.h"
#include "lumetric/Bridge/Library/BridgedGetStartedActionType.h"
#include "lumetric/Bridge/Library/BridgedLibraryData.h"
#include "lumetric/Bridge/Library/BridgedLibraryItemTypeData.h"
#include "lumetric/Bridge/Library/BridgedReadingNowData.h"
#include "lumetric/Bridge/Library/BridgedReadingNowItemTypeData.h"
#include "lumetric/Bridge/Library/BridgedSortType.h"
