/*
 * Numbers the reasons for a session's end by position, from 0 for `unknown` to 3 for
 * `identifierReset`, so reordering them changes the codes.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/Session/EndReasonType.h"

namespace lumetric {

/// The integer codes of `EndReasonType`.
enum class BridgedEndReasonType : std::int64_t {
  unknown,
  backgrounded,
  listeningBackgroundInactiveThresholdMet,
  identifierReset
};
LUMETRIC_MIRRORS(BridgedEndReasonType, EndReasonType);

}  // namespace lumetric
