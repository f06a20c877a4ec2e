#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

namespace lumetric {

/// The reading theme in use, and the one that it replaced.
struct ThemesData {
  std::optional<std::string> previousThemeName{};
  std::string themeName;
  std::optional<bool> isCustomized{};
};

}  // namespace lumetric
