#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Purchase/GiftFailureReason.h"

namespace lumetric {

/// Why a gift did not go through.
struct GiftFailData {
  GiftFailureReason giftFailureReason;
};

}  // namespace lumetric
