#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <functional>

#include "lumetric/Platform/Base/Object.h"

namespace lumetric {

/// Tells a host what to put in the focus record of a reading or listening event.
class LMDoNotDisturbHelper : public virtual Object {
 public:
  /// Answers whether a focus (do-not-disturb) mode is on: later, on the global queue. Without a
  /// completion, nothing is read.
  static void fetchCurrentState(std::function<void(bool isOn)> completion);
};

}  // namespace lumetric
