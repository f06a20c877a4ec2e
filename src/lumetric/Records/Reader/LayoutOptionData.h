#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>

namespace lumetric {

/// How a theme sets its text. The spacings are in the host's own units.
struct LayoutOptionData {
  std::optional<bool> isCustomized{};
  std::optional<float> lineSpacing{};
  std::optional<float> characterSpacing{};
  std::optional<float> wordSpacing{};
  std::optional<bool> isFullJustificationEanabled{};  ///< Spelled as the collector expects it.
};

}  // namespace lumetric
