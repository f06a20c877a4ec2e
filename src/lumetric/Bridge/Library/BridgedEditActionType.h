/*
 * Numbers the edit actions from 0 to 3; `nativeValue` reads 3 as `remove` and 4 as `unknown`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Library/EditActionType.h"

namespace lumetric {

/// The integer codes of `EditActionType`.
enum class BridgedEditActionType : std::int64_t { unknown, share, addToCollection, remove };
LUMETRIC_MIRRORS(BridgedEditActionType, EditActionType);

}  // namespace lumetric
