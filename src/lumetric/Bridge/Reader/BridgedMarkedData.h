#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Reader/MarkedData.h"

namespace lumetric {

/// `LMMarkedData`: the bridge of `MarkedData`, whose flag it always gives.
struct BridgedMarkedData {
  bool isFinishedDateSet;

  [[nodiscard]] MarkedData nativeValue() const;
};

}  // namespace lumetric
