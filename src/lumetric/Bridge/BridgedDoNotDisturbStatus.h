/*
 * Passes the status as a number: 1 is `on`, 2 is `off`, and `nativeValue` reads 3 as `unknown`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/DoNotDisturbStatus.h"

namespace lumetric {

/// The integer codes of `DoNotDisturbStatus`.
enum class BridgedDoNotDisturbStatus : std::int64_t { unknown, on, off };
LUMETRIC_MIRRORS(BridgedDoNotDisturbStatus, DoNotDisturbStatus);

}  // namespace lumetric
