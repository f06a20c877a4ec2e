/*
 * Numbers the engagement actions from 0 to 6; `nativeValue` reads 6 as `startListening` and 7,
 * which has no case, as `unknown`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Engagement/ActionType.h"

namespace lumetric {

/// The integer codes of `ActionType`.
enum class BridgedActionType : std::int64_t {
  unknown,
  messageTap,
  buyButtonTap,
  wantListAdd,
  viewInStore,
  startReading,
  startListening
};
LUMETRIC_MIRRORS(BridgedActionType, ActionType);

}  // namespace lumetric
