#pragma once

#include "lumetric/Records/Purchase/GiftFailureReason.h"

namespace lumetric {

/// Why a gift did not go through.
struct GiftFailData {
  GiftFailureReason giftFailureReason;
};

}  // namespace lumetric
