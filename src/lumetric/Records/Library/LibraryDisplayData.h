#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Library/DisplayType.h"

namespace lumetric {

/// The layout in which the library was seen.
struct LibraryDisplayData {
  DisplayType displayType;
};

}  // namespace lumetric
