#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>
#include <vector>

namespace lumetric {

/// Whose session it is. Part of every session's context.
struct UserData {
  std::string userStorefrontID;
  std::string userID;  ///< The private analytics identifier; empty while there is none.
  std::optional<std::vector<std::string>> userExperience{};
};

}  // namespace lumetric
