#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerExposureClasses(runtime::Registry& registry) {
  registry.add<EventReporter>("LMEventReporter")
      .method("emitShareSheetExposureEventWithTracker:startDate:propertyProvider:",
              &EventReporter::emitShareSheetExposureEvent)
      .method("emitContextualActionSheetExposureEventWithTracker:startDate:propertyProvider:",
              &EventReporter::emitContextualActionSheetExposureEvent)
      .method(
          "emitUnifiedMessageExposureEventWithTracker:startDate:messageType:messageIdentifier:"
          "hasActionable:actionIdentifier:placementName:",
          &EventReporter::emitUnifiedMessageExposureEvent);
}

}  // namespace lumetric
