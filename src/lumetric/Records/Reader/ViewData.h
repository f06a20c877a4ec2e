#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Reader/ViewAction.h"
#include "lumetric/Records/Reader/ViewLocation.h"
#include "lumetric/Records/Reader/ViewType.h"

namespace lumetric {

/// An annotation view, how the user came to it and what they did there.
struct ViewData {
  ViewType viewType;
  ViewAction viewAction;
  ViewLocation viewLocation;
};

}  // namespace lumetric
