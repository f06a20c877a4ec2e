/*
 * Numbers the view actions from 0 to 6; `nativeValue` reads 5 as `add`, 6 as `remove` and 7 as
 * `unknown`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Reader/ViewAction.h"

namespace lumetric {

/// The integer codes of `ViewAction`.
enum class BridgedViewAction : std::int64_t {
  unknown,
  altContentTypeCellTap,
  swipe,
  contentCellExposureTap,
  tabSelection,
  add,
  remove
};
LUMETRIC_MIRRORS(BridgedViewAction, ViewAction);

}  // namespace lumetric
