/*
 * Registers how the event reporter is made, shared and given data providers, along with the
 * interfaces it works with: the data provider, the asset and the analytics tracking of view
 * controllers. The emits are not here; each area adds its own to the same `LMEventReporter` class.
 */
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/EventReporter/LMAnalyticsTracking.h"
#include "lumetric/RuntimeClasses/Arguments.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerReporterClasses(runtime::Registry& registry) {
  // A caller can make a reporter of its own with the default initializer or take the shared one.
  // The shared reporter is handed out through `unowned`, because `shared()` keeps it and a caller
  // must not end its life by letting go.
  registry.add<EventReporter>("LMEventReporter")
      .defaultInitializer()
      .classMethod("sharedReporter", [] { return runtime::unowned(EventReporter::shared()); })
      .method(
          "addDataProvider:",
          [](EventReporter& reporter, const std::shared_ptr<EventReporterDataProviding>& provider) {
            // A null provider is refused before `add`, so the caller gets `nullArgument` and the
            // reporter's providers stay as they were.
            reporter.add(required(provider));
          })
      .method("seriesTypeForContentID:", &EventReporter::bridgedSeriesType);

  registry.add<EventReporterDataProviding>("LMEventReporterDataProviding")
      .method("eventReporter:pageCountForPDFContentID:",
              &EventReporterDataProviding::pageCountForPDFContentID);

  // `assetID` is the getter that `identified` reads when a share or sheet emit checks its asset.
  registry.add<LMAssetPropertyProvider>("LMAssetPropertyProvider")
      .method("assetID", &LMAssetPropertyProvider::assetID)
      .method("assetType", &LMAssetPropertyProvider::assetType)
      .method("isOwned", &LMAssetPropertyProvider::isOwned)
      .method("isStoreAsset", &LMAssetPropertyProvider::isStoreAsset);

  using Tracking = LMAnalyticsTracking;
  // The `lm_` prefix belongs to the selectors and the C++ members alike. Both tracker properties,
  // the override and the plain one, are entered as a getter and a setter.
  registry.add<Tracking>("LMAnalyticsTracking")
      .method("lm_effectiveViewControllerForAnalyticsTracking",
              &Tracking::lm_effectiveViewControllerForAnalyticsTracking)
      .method("lm_setupNewAnalyticsTrackerWithName:", &Tracking::lm_setupNewAnalyticsTracker)
      .method("lm_deepestVisibleChildViewControllerIncludePresented:",
              &Tracking::lm_deepestVisibleChildViewController)
      .method("lm_deepestPresentedViewController", &Tracking::lm_deepestPresentedViewController)
      .method("lm_overrideParentAnalyticsTracker", &Tracking::lm_overrideParentAnalyticsTracker)
      .method("lm_setOverrideParentAnalyticsTracker:",
              &Tracking::lm_setOverrideParentAnalyticsTracker)
      .method("lm_analyticsTracker", &Tracking::lm_analyticsTracker)
      .method("lm_setAnalyticsTracker:", &Tracking::lm_setAnalyticsTracker)
      .method("lm_effectiveAnalyticsTracker", &Tracking::lm_effectiveAnalyticsTracker);
}

}  // namespace lumetric
