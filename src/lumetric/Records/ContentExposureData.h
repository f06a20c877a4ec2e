#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lumetric/Records/SizeProviding.h"

namespace lumetric {

/// Where in a section a piece of content was shown.
struct ContentExposureData {
  std::string sectionType;  ///< Free text, unlike that of `SectionData`.
  std::string sectionID;
  std::string sectionName;
  std::string positionInSection;
  std::string cellSize;  ///< Width and height, such as "320.0,180.5".
  std::optional<std::int32_t> positionInSubSection{};
  std::optional<std::int32_t> subSectionID{};
  std::optional<std::string> subSectionName{};
  std::optional<std::int32_t> subSectionPosition{};
  std::optional<bool> hasLanguageTag{};

  /// A copy with the provider's cell size, not rounded; unchanged if it knows none.
  [[nodiscard]] ContentExposureData updating(std::string_view identifier,
                                             const SizeProviding& provider) const;
};

}  // namespace lumetric
