/*
 * Passes a production type as 0, 1 or 2; `nativeValue` turns a code such as 3 into `unknown`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/ProductionType.h"

namespace lumetric {

/// The integer codes of `ProductionType`.
enum class BridgedProductionType : std::int64_t { unknown, qvProduction, nonQVProduction };
LUMETRIC_MIRRORS(BridgedProductionType, ProductionType);

}  // namespace lumetric
