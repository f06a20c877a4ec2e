#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Reader/ViewType.h"

namespace lumetric {

/// The integer codes of `ViewType`.
enum class BridgedViewType : std::int64_t { unknown, top, bookmark, notes, highlights };
LUMETRIC_MIRRORS(BridgedViewType, ViewType);

}  // namespace lumetric
