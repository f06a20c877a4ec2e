#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Platform/Services/Skyloom/ActionModel.h"

namespace lumetric::skyloom {

/// Performs its subactions one after the other; one that throws ends the series.
struct CompoundAction {
  ActionMetrics actionMetrics;
  std::vector<ActionModel> subactions;

  void perform() const {
    for (const ActionModel& subaction : subactions) {
      subaction.perform();
    }
  }
};

}  // namespace lumetric::skyloom
