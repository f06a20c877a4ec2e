/*
 * Numbers the tabs from 0 for `unknown` to 6 for `manga`; `nativeValue` reads 7 or -1 as
 * `unknown`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/TabType.h"

namespace lumetric {

/// The integer codes of `TabType`.
enum class BridgedTabType : std::int64_t {
  unknown,
  readingNow,
  library,
  bookstore,
  audiobooks,
  search,
  manga
};
LUMETRIC_MIRRORS(BridgedTabType, TabType);

}  // namespace lumetric
