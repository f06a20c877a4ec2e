#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// How a unified message was presented.
enum class MessageType {
  inLineBubble,
  bubble,
  inLineBanner,
  banner,
  toast,
  overlayBubble,
  unknown
};

}  // namespace lumetric
