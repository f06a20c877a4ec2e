#include "lumetric/Views/AnalyticsVisibility.h"

#include <utility>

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

class ObserveAnalyticsVisibilityViewModifier final : public ui::ViewModifier {
 public:
  void update() {
    if (hasAppeared_) {
      moveTo(environment()[env::analyticsVisibilityManager]);
    }
  }

  void onAppear() override {
    hasAppeared_ = true;
    update();
  }

  void onDisappear() override { moveTo(nullptr); }

 private:
  // The arrival comes first, so that a move between two visible screens interrupts no exposure.
  void moveTo(const std::shared_ptr<Manager>& manager) {
    const auto former = std::exchange(manager_, manager);
    if (manager == former) {
      return;
    }
    if (manager) {
      manager->signal(Event::onAppear);
    }
    if (former) {
      former->signal(Event::onDisappear);
    }
  }

  bool hasAppeared_ = false;
  std::shared_ptr<Manager> manager_;  // The one that has been told of the view's appearance.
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
  return ui::modifier<ObserveAnalyticsVisibilityViewModifier>();
}

ui::ViewOperation analyticsVisibilityState(Manager::State state) {
  return SetAnalyticsVisibilityStateViewModifier{state}.body();
}

}  // namespace lumetric
