#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>
#include <optional>

#include "lumetric/Core/LMTracker.h"
#include "lumetric/Platform/Services/Skyloom/BaseObjectGraph.h"
#include "lumetric/Platform/Services/Skyloom/PageMetrics.h"
#include "lumetric/Platform/UI/ViewOperations.h"
#include "lumetric/Records/SizeProviding.h"
#include "lumetric/Views/ExposureCollector.h"

namespace lumetric {

namespace detail {

struct TrackerKey {
  using Value = std::shared_ptr<LMTracker>;
};
struct PageMetricsKey {
  using Value = std::optional<skyloom::PageMetrics>;
};
struct SizeProviderKey {
  using Value = std::shared_ptr<const SizeProviding>;
};
struct ExposureCollectorKey {
  using Value = std::shared_ptr<ExposureCollector>;
};

}  // namespace detail

/// What instrumented views find in their environment: `view.environment()[env::tracker]`. Each of
/// these is absent until a view around them sets it.
namespace env {

inline constexpr ui::EnvironmentValue<detail::TrackerKey> tracker;
inline constexpr ui::EnvironmentValue<detail::SizeProviderKey> _sizeProvider;
inline constexpr ui::ReadOnlyEnvironmentValue<detail::ExposureCollectorKey> exposureCollector;

/// For the host's own views, which set it with `ui::environment`.
inline constexpr ui::EnvironmentValue<detail::PageMetricsKey> pageMetrics;

}  // namespace env

// Each of these holds for the view and everything inside it.

/// Exposures are submitted through a copy of `tracker`, so it must not be a root tracker.
[[nodiscard]] ui::ViewOperation tracker(std::shared_ptr<LMTracker> tracker);

/// `provider` gives the cell sizes. It is asked on the main thread, as an exposure ends.
[[nodiscard]] ui::ViewOperation tallykitSizeProvider(std::shared_ptr<const SizeProviding> provider);

/// Collected exposures go to the graph's `ExposureCollector`; nowhere, if it has none.
[[nodiscard]] ui::ViewOperation exposureCollecting(const skyloom::BaseObjectGraph& graph);

}  // namespace lumetric
