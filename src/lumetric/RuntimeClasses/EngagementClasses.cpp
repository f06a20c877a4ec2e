/*
 * Registers the notification record and the emits for sharing, links, messages, tabs, drags and
 * widgets. Most selectors go straight to `EventReporter`, but the exit link and the share pass
 * through helpers that check their argument first, so a refused call emits nothing.
 */
#include "lumetric/Bridge/EngagementBridges.h"
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/RuntimeClasses/Arguments.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {
namespace {

/// An address travels as its text, since a caller by name has no way to make a `URL`.
void emitExitLinkTap(EventReporter& reporter,
                     const LMTracker& tracker,
                     const std::optional<std::string>& address) {
  // The steps run from the inside out: a null text throws `nullArgument`, a text that does not
  // parse throws `refusedArgument`, and only a parsed `URL` reaches the reporter. There is no
  // partial effect, unlike `setReferral` for the controller.
  reporter.emitExitLinkTapEvent(tracker, accepted(URL::parse(*required(address))));
}

void emitShare(EventReporter& reporter,
               const std::shared_ptr<LMTracker>& tracker,
               const LMAssetPropertyProvider& asset) {
  // An asset without an ID is refused before the emit; otherwise `identified` returns the very
  // same reference. The tracker is passed on unchecked, since the operation takes it as a pointer.
  reporter.emitShareEvent(tracker, identified(asset));
}

}  // namespace

void registerEngagementClasses(runtime::Registry& registry) {
  registry.add<BridgedNotificationEngagementData>("LMNotificationEngagementData")
      .memberwiseInitializer("initWithActionType:actionUrl:targetID:targetType:");

  registry.add<EventReporter>("LMEventReporter")
      .method(
          "emitCloseSupplementalContentPDFPickerWithTracker:contentID:supplementalContentCount:",
          &EventReporter::emitCloseSupplementalContentPDFPicker)
      .method("emitShareEventWithTracker:propertyProvider:", emitShare)
      .method("emitNotificationEngagementEventWithTracker:engagementData:notificationData:",
              &EventReporter::emitNotificationEngagementEvent)
      .method("emitExitLinkTapEventWithTracker:url:", emitExitLinkTap)
      // Despite its name, `startDate:` takes the action performed, a string.
      .method(
          "emitUnifiedMessageActionEventWithTracker:startDate:messageType:messageIdentifier:"
          "hasActionable:actionIdentifier:placementName:",
          &EventReporter::emitUnifiedMessageActionEvent)
      .method("emitTabViewEventWithTracker:startDate:", &EventReporter::emitTabViewEvent)
      .method("emitDragDropEventWithContentIDs:", &EventReporter::emitDragDropEvent)
      .method("emitWidgetEngagementEventWithTracker:widgetData:",
              &EventReporter::emitWidgetEngagementEvent);
}

}  // namespace lumetric
