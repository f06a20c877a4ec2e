#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lumetric/Platform/Base/Guarded.h"

namespace lumetric {

/// Delivers named signals to their observers. Any thread may call any operation.
class NotificationCenter {
 public:
  /// Observing ends when this is released. A call that has begun on another thread may still be
  /// running then, so a handler holds its object weakly.
  using Observation = std::shared_ptr<const void>;

  /// For what happens in this process.
  static NotificationCenter& default_();

  /// For what other processes have done. The service that notices such a change posts it here.
  static NotificationCenter& distributed();

  [[nodiscard]] Observation addObserver(std::string name, std::function<void()> handler);

  /// Calls the handlers for `name` on this thread, in the order of their adding.
  void post(std::string_view name);

 private:
  struct Observer {
    std::string name;
    std::weak_ptr<const std::function<void()>> handler;
  };

  Guarded<std::vector<Observer>> observers_;
};

}  // namespace lumetric
