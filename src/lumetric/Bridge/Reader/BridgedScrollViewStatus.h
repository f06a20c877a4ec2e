/*
 * Passes the status as a number: `on` is 1 and `off` is 2, so 0 doesn't mean off.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Reader/ScrollViewStatus.h"

namespace lumetric {

/// The integer codes of `ScrollViewStatus`.
enum class BridgedScrollViewStatus : std::int64_t { unknown, on, off };
LUMETRIC_MIRRORS(BridgedScrollViewStatus, ScrollViewStatus);

}  // namespace lumetric
