#pragma once

#include "lumetric/Records/Reader/MarkedData.h"

namespace lumetric {

/// `LMMarkedData`: the bridge of `MarkedData`, whose flag it always gives.
struct BridgedMarkedData {
  bool isFinishedDateSet;

  [[nodiscard]] MarkedData nativeValue() const;
};

}  // namespace lumetric
