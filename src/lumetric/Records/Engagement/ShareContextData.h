#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// The means by which the user shared something, in the host's words.
struct ShareContextData {
  std::string shareActivityType;
};

}  // namespace lumetric
