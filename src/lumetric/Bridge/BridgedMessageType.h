/*
 * Numbers the message types with `unknown` last, as 6, so a zeroed value means `inLineBubble`;
 * codes outside 0 to 6 still become `unknown`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/MessageType.h"

namespace lumetric {

/// The integer codes of `MessageType`.
enum class BridgedMessageType : std::int64_t {
  inLineBubble,
  bubble,
  inLineBanner,
  banner,
  toast,
  overlayBubble,
  unknown
};
LUMETRIC_MIRRORS(BridgedMessageType, MessageType);

}  // namespace lumetric
