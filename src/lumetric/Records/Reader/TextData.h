#pragma once

#include <string>

namespace lumetric {

/// The typeface of a reading theme.
struct TextData {
  std::string fontName;
  bool isBold;
};

}  // namespace lumetric
