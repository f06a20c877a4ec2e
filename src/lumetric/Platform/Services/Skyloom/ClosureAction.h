#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <functional>

#include "lumetric/Platform/Services/Skyloom/ActionModel.h"

namespace lumetric::skyloom {

/// Calls `body`, if there is one, each time it is performed.
struct ClosureAction {
  ActionMetrics actionMetrics;
  std::function<void()> body;

  void perform() const {
    if (body) {
      body();
    }
  }
};

}  // namespace lumetric::skyloom
