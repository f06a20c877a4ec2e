#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Records/Library/WelcomeScreenType.h"

namespace lumetric {

/// A welcome screen and its place among the others.
struct WelcomeScreenData {
  WelcomeScreenType welcomeScreenType;
  std::int32_t welcomeScreenPosition;  ///< Counted as the host counts.
};

}  // namespace lumetric
