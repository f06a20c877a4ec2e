#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Reader/BackgroundColor.h"

namespace lumetric {

/// The page colour after a change.
struct BackgroundColorData {
  BackgroundColor backgroundColor;
};

}  // namespace lumetric
