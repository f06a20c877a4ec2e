#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

namespace lumetric {

/// The page on which an event took place.
struct PageData {
  std::optional<std::string> pageID{};
  std::string pageType;
};

}  // namespace lumetric
