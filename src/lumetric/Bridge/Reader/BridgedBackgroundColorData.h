#pragma once

#include "lumetric/Bridge/Reader/BridgedBackgroundColor.h"

namespace lumetric {

/// `LMBackgroundColorData`: the bridge of `BackgroundColorData`.
struct BridgedBackgroundColorData {
  BridgedBackgroundColor backgroundColor;
};

}  // namespace lumetric
