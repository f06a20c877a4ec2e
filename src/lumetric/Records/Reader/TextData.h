#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// The typeface of a reading theme.
struct TextData {
  std::string fontName;
  bool isBold;
};

}  // namespace lumetric
