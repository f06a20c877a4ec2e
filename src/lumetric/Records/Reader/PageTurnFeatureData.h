#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Reader/PageTurnType.h"

namespace lumetric {

/// The page-turn style that the user has chosen.
struct PageTurnFeatureData {
  PageTurnType pageTurnType;
};

}  // namespace lumetric
