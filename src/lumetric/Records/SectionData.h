#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lumetric/Records/SectionType.h"
#include "lumetric/Records/SizeProviding.h"

namespace lumetric {

/// The section of a page in which an event took place.
struct SectionData {
  SectionType sectionType;
  std::int32_t exposureIndex;
  std::string name;
  std::string cellSize;  ///< Width and height, such as "390.0,120.0".
  std::string componentContained;
  std::optional<std::string> subSectionID{};
  std::optional<std::string> subSectionName{};
  std::optional<std::int32_t> subSectionPosition{};
  std::string sectionID;

  /// A copy with the provider's cell size, rounded to whole points; unchanged if it knows none.
  [[nodiscard]] SectionData updating(std::string_view identifier,
                                     const SizeProviding& provider) const;
};

}  // namespace lumetric
