#include "lumetric/Views/AnalyticsVisibility.h"

#include "lumetric/Platform/Base/Immortal.h"

namespace lumetric {
namespace {

using Manager = HostingControllerVisibilityStateManager;
using Event = Manager::ViewLifeCycleEvent;

ui::ViewAction signalling(Event event) {
  return [event](const ui::EnvironmentValues& values) {
    if (const auto& manager = values[env::analyticsVisibilityManager]) {
      manager->signal(event);
    }
  };
}

struct ObserveAnalyticsVisibilityViewModifier {
  [[nodiscard]] static ui::ViewOperation body() {
    return ui::onAppear(signalling(Event::onAppear)) |
           ui::onDisappear(signalling(Event::onDisappear));
  }
};

struct SetAnalyticsVisibilityStateViewModifier {
  Manager::State state;

  [[nodiscard]] ui::ViewOperation body() const {
    const Event event = state == Manager::State::visible ? Event::onAppear : Event::onDisappear;
    return ui::onChange(state, signalling(event));
  }
};

}  // namespace

const std::shared_ptr<Manager>& detail::HostingControllerVisibilityStateManagerKey::defaultValue() {
  static const Immortal<Value> shared(std::make_shared<Manager>());
  return *shared;
}

ui::ViewOperation observeAnalyticsVisibility() {
  return ObserveAnalyticsVisibilityViewModifier::body();
}

ui::ViewOperation analyticsVisibilityState(Manager::State state) {
  return SetAnalyticsVisibilityStateViewModifier{state}.body();
}

}  // namespace lumetric
