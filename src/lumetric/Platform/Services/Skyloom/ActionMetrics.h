#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/Value.h"

namespace lumetric::skyloom {

/// What a page records about one of its actions. The library only carries it along.
struct ActionMetrics {
  Dictionary fields;

  /// The metrics of an action about which nothing is recorded.
  [[nodiscard]] static ActionMetrics notInstrumented() { return {}; }

  bool operator==(const ActionMetrics&) const = default;
};

}  // namespace lumetric::skyloom
