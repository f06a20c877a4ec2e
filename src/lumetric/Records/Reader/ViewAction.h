#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// What the user did in an annotation view.
enum class ViewAction {
  unknown,
  altContentTypeCellTap,
  swipe,
  contentCellExposureTap,
  tabSelection,
  add,
  remove
};

}  // namespace lumetric
