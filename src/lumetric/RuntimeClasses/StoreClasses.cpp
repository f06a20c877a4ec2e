#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerStoreClasses(runtime::Registry& registry) {
  using runtime::overload;
  using OptionalTracker = const std::shared_ptr<LMTracker>&;

  registry.add<EventReporter>("LMEventReporter")
      .method(
          "emitPageViewEventForSupplementalContentPDFWithTracker:contentID:"
          "supplementalContentCount:",
          &EventReporter::emitPageViewEventForSupplementalContentPDF)
      .method("emitAllInSeriesViewEventWithTracker:collectionID:collectionItemCount:",
              &EventReporter::emitAllInSeriesViewEvent)
      .method(
          "emitRatingEventWithTracker:rating:contentID:contentAcquisitionType:contentType:"
          "supplementalContentCount:productionType:",
          &EventReporter::emitRatingEvent)
      .method("emitWantListAddEventWithTracker:contentData:",
              overload<OptionalTracker, const BridgedContentData&>(
                  &EventReporter::emitWantListAddEvent))
      .method(
          "emitWantListAddEventWithTracker:contentID:contentAcquisitionType:contentType:"
          "supplementalContentCount:seriesType:productionType:",
          overload<OptionalTracker, const std::string&, BridgedContentAcquisitionType>(
              &EventReporter::emitWantListAddEvent))
      .method("emitRemoveFromWantListEventWithTracker:contentID:contentType:",
              overload<const LMTracker&, const std::string&>(
                  &EventReporter::emitRemoveFromWantListEvent))
      .method("emitRemoveFromWantListEventWithTracker:contentData:",
              overload<const LMTracker&, const BridgedContentData&>(
                  &EventReporter::emitRemoveFromWantListEvent));
}

}  // namespace lumetric
