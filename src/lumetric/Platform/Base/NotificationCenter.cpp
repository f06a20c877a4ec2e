/*
 * Keeps observers in the order of their adding, each with only a weak hold on its handler. The
 * caller's `Observation` is the owner, so releasing it ends the observing without a call to the
 * center, and a dead entry stays until the next `addObserver`.
 */
#include "lumetric/Platform/Base/NotificationCenter.h"

#include <utility>

#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {

NotificationCenter& NotificationCenter::default_() {
  static Immortal<NotificationCenter> center;
  return *center;
}

NotificationCenter& NotificationCenter::distributed() {
  static Immortal<NotificationCenter> center;
  return *center;
}

NotificationCenter::Observation NotificationCenter::addObserver(std::string name,
                                                                std::function<void()> handler) {
  auto held = std::make_shared<const std::function<void()>>(std::move(handler));
  observers_.withLock([&](std::vector<Observer>& observers) {
    std::erase_if(observers, [](const Observer& each) { return each.handler.expired(); });
    observers.push_back({std::move(name), held});
  });
  return held;
}

void NotificationCenter::post(std::string_view name) {
  for (const Observer& observer : observers_.get()) {
    // Locking keeps the handler alive through its call, even if its `Observation` is released
    // meanwhile.
    if (const auto handler = observer.name == name ? observer.handler.lock() : nullptr) {
      shielded("an observer", *handler);
    }
  }
}

}  // namespace lumetric
