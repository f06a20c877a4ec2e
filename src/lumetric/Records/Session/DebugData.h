#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// A label in the session's context that tells a custom build's events from the others.
struct DebugData {
  std::string name;
};

}  // namespace lumetric
