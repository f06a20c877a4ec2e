#pragma once

#include "lumetric/Platform/Base/Config.h"

// All that a host needs to instrument its views.
#include "lumetric/Platform/Base/MainQueue.h"
#include "lumetric/Platform/Base/UserDefaults.h"
#include "lumetric/Platform/UI/ViewOperations.h"
#include "lumetric/Platform/UI/ViewTree.h"
#include "lumetric/Views/AnalyticsVisibility.h"
#include "lumetric/Views/DataViewModifier.h"
#include "lumetric/Views/EnvironmentValues.h"
#include "lumetric/Views/ExposureOperations.h"
