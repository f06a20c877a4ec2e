#include "lumetric/Views/EnvironmentValues.h"

#include <utility>

namespace lumetric {

ui::ViewOperation tracker(std::shared_ptr<LMTracker> tracker) {
  return ui::environment(env::tracker, std::move(tracker));
}

ui::ViewOperation tallykitSizeProvider(std::shared_ptr<const SizeProviding> provider) {
  return ui::environment(env::_sizeProvider, std::move(provider));
}

ui::ViewOperation exposureCollecting(const skyloom::BaseObjectGraph& graph) {
  constexpr ui::EnvironmentValue<detail::ExposureCollectorKey> writableCollector;
  return ui::environment(writableCollector, graph.inject<ExposureCollector>());
}

}  // namespace lumetric
