#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>
#include <vector>

namespace lumetric {

/// The choices that a screen offered, and the one that the user took.
struct OptionListData {
  std::optional<std::vector<std::string>>
      optionIdentifier{};  ///< Every choice, in the host's order.
  std::string optionSelected;
};

}  // namespace lumetric
