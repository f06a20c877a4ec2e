/*
 * Passes the method as 0, 1 or 2; `nativeValue` matches by name, so 2 gives `redemptionCode` and 3
 * `unknown`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Purchase/PurchaseMethod.h"

namespace lumetric {

/// The integer codes of `PurchaseMethod`.
enum class BridgedPurchaseMethod : std::int64_t { unknown, creditCard, redemptionCode };
LUMETRIC_MIRRORS(BridgedPurchaseMethod, PurchaseMethod);

}  // namespace lumetric
