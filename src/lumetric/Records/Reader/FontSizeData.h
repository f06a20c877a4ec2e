#pragma once

#include "lumetric/Platform/Base/Config.h"

namespace lumetric {

/// The font size after a change, in the host's own unit.
struct FontSizeData {
  float fontSize;
};

}  // namespace lumetric
