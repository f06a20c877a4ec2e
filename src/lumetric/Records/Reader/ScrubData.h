#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

namespace lumetric {

/// One move of the reader's position scrubber. The three numbers share a unit of the host's choice,
/// and are sent unchecked.
struct ScrubData {
  std::int32_t startPosition;
  std::int32_t endPosition;
  std::int32_t totalLength;
};

}  // namespace lumetric
