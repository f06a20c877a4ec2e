#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/TabType.h"

namespace lumetric {

/// The tab that the user is on.
struct TabData {
  TabType tabType;
};

}  // namespace lumetric
