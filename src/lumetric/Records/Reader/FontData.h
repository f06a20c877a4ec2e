#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// The name of the reading font that the user has just chosen.
struct FontData {
  std::string font;
};

}  // namespace lumetric
