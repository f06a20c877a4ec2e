#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/UpSellVariant.h"

namespace lumetric {

/// The integer codes of `UpSellVariant`.
enum class BridgedUpSellVariant : std::int64_t { unknown, endOfContent, endOfBook };
LUMETRIC_MIRRORS(BridgedUpSellVariant, UpSellVariant);

}  // namespace lumetric
