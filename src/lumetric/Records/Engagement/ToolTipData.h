#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// The feature that a tooltip points out, and what it says about it.
struct ToolTipData {
  std::string tipFeature;
  std::string tipDescription;
};

}  // namespace lumetric
