#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>

#include "lumetric/Records/LinkActionType.h"

namespace lumetric {

/// The element that the user clicked, and what the click did.
struct ClickData {
  std::optional<std::string> clickID{};
  LinkActionType linkActionType;
  std::string targetType;  ///< The kind of element, in the host's words.
  std::int64_t index;      ///< The element's position in its container.
  std::optional<std::string>
      outBoundURL{};  ///< Where the click leads, if that is outside the application.
};

}  // namespace lumetric
