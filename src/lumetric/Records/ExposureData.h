#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

namespace lumetric {

/// Where in a section a series was shown.
struct ExposureData {
  std::string sectionID;
  std::string sectionName;
  std::string positionInSection;
  std::optional<std::string> cellSize{};  ///< Width and height, joined by a comma.
};

}  // namespace lumetric
