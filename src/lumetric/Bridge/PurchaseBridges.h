#pragma once

#include "lumetric/Platform/Base/Config.h"

// The bridge records and bridged enums of the purchase events.
#include "lumetric/Bridge/Purchase/BridgedPurchaseData.h"
#include "lumetric/Bridge/Purchase/BridgedPurchaseFailData.h"
#include "lumetric/Bridge/Purchase/BridgedPurchaseFailureReason.h"
#include "lumetric/Bridge/Purchase/BridgedPurchaseMethod.h"
