#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// A playback error, in the player's own words. Events that carry this record require it even when
/// nothing went wrong.
struct ErrorData {
  std::string errorCode;
  std::string errorDescription;
};

}  // namespace lumetric
