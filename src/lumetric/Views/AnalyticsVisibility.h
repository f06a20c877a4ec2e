#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>

#include "lumetric/Platform/UI/ViewOperations.h"
#include "lumetric/Views/HostingControllerVisibilityStateManager.h"

namespace lumetric {

namespace detail {
struct HostingControllerVisibilityStateManagerKey {
  using Value = std::shared_ptr<HostingControllerVisibilityStateManager>;
  static const Value& defaultValue();
};
}  // namespace detail

namespace env {
/// The manager of a view's screen. All views that are given none share one for the process, and so
/// each other's signals. Under a null manager nothing is ever visible.
inline constexpr ui::EnvironmentValue<detail::HostingControllerVisibilityStateManagerKey>
    analyticsVisibilityManager;
}  // namespace env

/// Signals the view's appearance and disappearance to the environment's manager. A view that is
/// given another manager appears to the new one, and disappears from the old.
[[nodiscard]] ui::ViewOperation observeAnalyticsVisibility();

/// Signals each change of `state` to the environment's manager, for a view that stays in the tree
/// while it cannot be seen. Its first display signals nothing.
[[nodiscard]] ui::ViewOperation analyticsVisibilityState(
    HostingControllerVisibilityStateManager::State state);

}  // namespace lumetric
