#pragma once

#include <string>

namespace lumetric {

/// What the user did with a unified message, in the host's words.
struct ActionData {
  std::string actionPerformed;
};

}  // namespace lumetric
