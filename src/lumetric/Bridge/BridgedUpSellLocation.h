/*
 * Numbers the upsell locations from 0 to 3, where `NA`, 1, is a case apart from `unknown`, 0.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/UpSellLocation.h"

namespace lumetric {

/// The integer codes of `UpSellLocation`.
enum class BridgedUpSellLocation : std::int64_t { unknown, NA, eobReading, readingNow };
LUMETRIC_MIRRORS(BridgedUpSellLocation, UpSellLocation);

}  // namespace lumetric
