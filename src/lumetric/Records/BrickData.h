#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string>

namespace lumetric {

/// A brick, and its place in its section.
struct BrickData {
  std::string name;
  std::int32_t positionInSection;
  std::string brickID;
};

}  // namespace lumetric
