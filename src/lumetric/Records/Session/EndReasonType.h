#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Why the host let a session end.
enum class EndReasonType {
  unknown,
  backgrounded,
  listeningBackgroundInactiveThresholdMet,
  identifierReset
};

}  // namespace lumetric
