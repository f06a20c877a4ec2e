#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Bridge/Reader/BridgedBackgroundColor.h"

namespace lumetric {

/// `LMBackgroundColorData`: the bridge of `BackgroundColorData`.
struct BridgedBackgroundColorData {
  BridgedBackgroundColor backgroundColor;
};

}  // namespace lumetric
