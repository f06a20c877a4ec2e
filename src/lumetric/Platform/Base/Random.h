#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

// Randomness from the system's secure source, so that no draw gives another away. Any thread may
// ask.

/// A random UUID in its standard form, in capitals.
[[nodiscard]] std::string makeUUID();

/// A number drawn evenly from between two finite bounds, given in either order.
[[nodiscard]] double randomBetween(double bound, double otherBound);

}  // namespace lumetric
