/*
 * Numbers the link actions from 0 to 5; the build stops if a case is added to only one of the two
 * enums.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/LinkActionType.h"

namespace lumetric {

/// The integer codes of `LinkActionType`.
enum class BridgedLinkActionType : std::int64_t {
  unknown,
  titleClick,
  click,
  swipe,
  altContentTypeCellTap,
  follow
};
LUMETRIC_MIRRORS(BridgedLinkActionType, LinkActionType);

}  // namespace lumetric
