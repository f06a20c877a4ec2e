#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// What the user did with a unified message, in the host's words.
struct ActionData {
  std::string actionPerformed;
};

}  // namespace lumetric
