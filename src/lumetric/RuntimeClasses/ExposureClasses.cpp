/*
 * Registers the exposure emits for the share sheet, the contextual action sheet and unified
 * messages. The two sheets describe an asset, so their helpers refuse one without an ID before
 * anything is emitted, while the message emit is bound directly.
 */
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/RuntimeClasses/Arguments.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {
namespace {

using Asset = LMAssetPropertyProvider;

void emitShareSheet(EventReporter& reporter,
                    const LMTracker& tracker,
                    Date start,
                    const Asset& asset) {
  reporter.emitShareSheetExposureEvent(tracker, start, identified(asset));
}

void emitActionSheet(EventReporter& reporter,
                     const LMTracker& tracker,
                     Date start,
                     const std::shared_ptr<Asset>& asset) {
  // `required` comes first because the pointer is dereferenced for `identified`. The result is
  // dropped: this line only checks, and the emit below takes the shared pointer itself.
  identified(*required(asset));
  reporter.emitContextualActionSheetExposureEvent(tracker, start, asset);
}

}  // namespace

void registerExposureClasses(runtime::Registry& registry) {
  registry.add<EventReporter>("LMEventReporter")
      .method("emitShareSheetExposureEventWithTracker:startDate:propertyProvider:", emitShareSheet)
      .method("emitContextualActionSheetExposureEventWithTracker:startDate:propertyProvider:",
              emitActionSheet)
      .method(
          "emitUnifiedMessageExposureEventWithTracker:startDate:messageType:messageIdentifier:"
          "hasActionable:actionIdentifier:placementName:",
          &EventReporter::emitUnifiedMessageExposureEvent);
}

}  // namespace lumetric
