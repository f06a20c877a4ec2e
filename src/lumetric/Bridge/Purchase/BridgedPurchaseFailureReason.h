/*
 * Passes the reason as a number, which keeps `error`, 1, apart from `canceled`, 2; `nativeValue`
 * reads 3 as `unknown`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Purchase/PurchaseFailureReason.h"

namespace lumetric {

/// The integer codes of `PurchaseFailureReason`.
enum class BridgedPurchaseFailureReason : std::int64_t { unknown, error, canceled };
LUMETRIC_MIRRORS(BridgedPurchaseFailureReason, PurchaseFailureReason);

}  // namespace lumetric
