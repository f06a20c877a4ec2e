/*
 * Passes the action as 0, 1 or 2. The underscore in `continue_` is needed because `continue` is a
 * C++ keyword.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Library/GetStartedActionType.h"

namespace lumetric {

/// The integer codes of `GetStartedActionType`.
enum class BridgedGetStartedActionType : std::int64_t { unknown, continue_, dataManage };
LUMETRIC_MIRRORS(BridgedGetStartedActionType, GetStartedActionType);

}  // namespace lumetric
