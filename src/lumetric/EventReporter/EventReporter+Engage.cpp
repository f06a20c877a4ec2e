/*
 * Turns what the user engaged with into events. Each native operation packs its arguments into a
 * recipe, a lambda that pushes data onto the event, and gives it to `emit` with the event's type.
 * The recipes hold copies, so they do not depend on the caller's objects staying alive. The
 * annotation and scrub operations first ask whether diagnostic submission is allowed, and their
 * bridged forms convert and forward, so that check stands in one place.
 */
#include "lumetric/EventReporter/EventReporter+Engage.h"
#include "lumetric/EventReporter/Internal/Emission.h"
#include "lumetric/Events/Engagement/ExitLinkTapEvent.h"
#include "lumetric/Events/Engagement/NotificationEngagementEvent.h"
#include "lumetric/Events/Engagement/UnifiedMessageActionEvent.h"
#include "lumetric/Events/Library/GetStartedActionEvent.h"
#include "lumetric/Events/Reader/AnnotationActionEvent.h"
#include "lumetric/Events/Reader/ScrubEvent.h"
#include "lumetric/Platform/Services/Stewardry/SWProfileConnection.h"

namespace lumetric {

void EngageEmits::emitGetStartedActionEvent(const LMTracker& tracker,
                                            BridgedGetStartedActionType type) {
  emit<GetStartedActionEvent>(
      tracker, [=](Emission& event) { event.push(GetStartedActionData{nativeValue(type)}); });
}

void EngageEmits::emitExitLinkTapEvent(const LMTracker& tracker, const URL& url) {
  emit<ExitLinkTapEvent>(tracker, [url = url](Emission& event) {
    // The text has to be made from the stripped URL, since it can't be taken apart again once
    // pushed. A query in the address remains part of it.
    event.push(ExternalLinkData{url.withoutCredentials().absoluteString()});
  });
}

void EngageEmits::emitNotificationEngagementEvent(
    const LMTracker& tracker,
    const BridgedNotificationEngagementData& engagementData,
    const BridgedNotificationData& notificationData) {
  // The init-captures make non-const copies. Capturing the const references by plain name would
  // give const members, and the `std::move` below would then copy them.
  auto recipe = [notificationData = notificationData,
                 engagementData = engagementData](Emission& event) {
    event.push(notificationData);
    event.push(engagementData);
  };
  emit<NotificationEngagementEvent>(tracker, std::move(recipe));
}

void EngageEmits::emitUnifiedMessageActionEvent(
    const LMTracker& tracker,
    const std::string& actionPerformed,
    BridgedMessageType messageType,
    const std::optional<std::string>& messageIdentifier,
    bool hasActionable,
    const std::optional<std::vector<std::string>>& actionIdentifier,
    const std::string& placementName) {
  // `MessageData` is built while the lambda is created, so the message type is converted at the
  // call and the recipe only pushes. Both identifiers are handed over as optionals, which keeps an
  // absent action list distinct from an empty one.
  auto recipe = [actionPerformed = actionPerformed,
                 messageData = MessageData{nativeValue(messageType),
                                           messageIdentifier,
                                           hasActionable,
                                           actionIdentifier,
                                           placementName}](Emission& event) {
    event.push(ActionData{actionPerformed});
    // The only push in these operations that passes `noTraits`; the others leave that argument
    // out.
    event.push(messageData, noTraits);
  };
  emit<UnifiedMessageActionEvent>(tracker, std::move(recipe));
}

void EngageEmits::emitAnnotationActionEvent(const LMTracker& tracker,
                                            const ContentData& contentData,
                                            const ViewData& viewData) {
  // Checked before anything is copied or emitted. A refusal drops the event silently.
  if (!stewardry::isDiagnosticSubmissionAllowed()) {
    return;
  }
  auto recipe = [contentData = contentData, viewData = viewData](Emission& event) {
    event.push(contentData);
    event.push(viewData);
  };
  emit<AnnotationActionEvent>(tracker, std::move(recipe));
}

void EngageEmits::emitAnnotationActionEvent(const LMTracker& tracker,
                                            const BridgedContentData& contentData,
                                            const BridgedViewData& viewData) {
  // The arguments are converted before the native form makes its check, so that work is done even
  // when the event is then dropped.
  emitAnnotationActionEvent(tracker, contentData.nativeValue(), viewData.nativeValue());
}

void EngageEmits::emitScrubEvent(const LMTracker& tracker,
                                 const ContentData& contentData,
                                 const ReadingSettingsData& readingSettingsData,
                                 std::int32_t startPosition,
                                 std::int32_t endPosition,
                                 std::int32_t totalLength) {
  if (!stewardry::isDiagnosticSubmissionAllowed()) {
    return;
  }
  auto recipe = [contentData = contentData,
                 readingSettingsData = readingSettingsData,
                 startPosition,
                 endPosition,
                 totalLength](Emission& event) {
    event.push(contentData);
    event.push(readingSettingsData);
    // All three are plain integers of one type, so swapping them would still compile. They are
    // neither sorted nor bounded here: a move back from 300 to 120 in a length of 900 gives {300,
    // 120, 900}.
    event.push(ScrubData{startPosition, endPosition, totalLength});
  };
  emit<ScrubEvent>(tracker, std::move(recipe));
}

void EngageEmits::emitScrubEvent(const LMTracker& tracker,
                                 const BridgedContentData& contentData,
                                 const BridgedReadingSettingsData& readingSettingsData,
                                 Number startPosition,
                                 Number endPosition,
                                 Number totalLength) {
  // `intValue` yields the integers that lead to the native overload, where the permission check is
  // made.
  emitScrubEvent(tracker,
                 contentData.nativeValue(),
                 readingSettingsData.nativeValue(),
                 startPosition.intValue(),
                 endPosition.intValue(),
                 totalLength.intValue());
}

}  // namespace lumetric
