/*
 * Passes a target type as 0, 1 or 2; both enums must change together, or the static assertion
 * fails.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Engagement/TargetType.h"

namespace lumetric {

/// The integer codes of `TargetType`.
enum class BridgedTargetType : std::int64_t {
  unknown,
  contentDetailsPage,
  contentDetailsPurchaseAuth
};
LUMETRIC_MIRRORS(BridgedTargetType, TargetType);

}  // namespace lumetric
