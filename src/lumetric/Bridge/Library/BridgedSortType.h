#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Library/SortType.h"

namespace lumetric {

/// The integer codes of `SortType`.
enum class BridgedSortType : std::int64_t { unknown, recent, title, author, manual };
LUMETRIC_MIRRORS(BridgedSortType, SortType);

}  // namespace lumetric
