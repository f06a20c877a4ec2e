#pragma once

#include "lumetric/Platform/Base/Config.h"

// The bridge records and bridged enums of the reader events.
#include "lumetric/Bridge/Reader/BridgedAutoNightThemeStatus.h"
#include "lumetric/Bridge/Reader/BridgedBackgroundColor.h"
#include "lumetric/Bridge/Reader/BridgedBackgroundColorData.h"
#include "lumetric/Bridge/Reader/BridgedContentSettingsData.h"
#include "lumetric/Bridge/Reader/BridgedMarkedData.h"
#include "lumetric/Bridge/Reader/BridgedReadingSessionData.h"
#include "lumetric/Bridge/Reader/BridgedReadingSettingsData.h"
#include "lumetric/Bridge/Reader/BridgedScrollViewStatus.h"
#include "lumetric/Bridge/Reader/BridgedViewAction.h"
#include "lumetric/Bridge/Reader/BridgedViewData.h"
#include "lumetric/Bridge/Reader/BridgedViewLocation.h"
#include "lumetric/Bridge/Reader/BridgedViewType.h"
