#include "lumetric/EventReporter/Emission.h"
#include "lumetric/EventReporter/EventReporter+Engage.h"
#include "lumetric/Events/Engagement/ExitLinkTapEvent.h"
#include "lumetric/Events/Engagement/NotificationEngagementEvent.h"
#include "lumetric/Events/Engagement/UnifiedMessageActionEvent.h"
#include "lumetric/Events/Library/GetStartedActionEvent.h"

namespace lumetric {

void EngageEmits::emitGetStartedActionEvent(const LMTracker& tracker,
                                            BridgedGetStartedActionType type) {
  emit<GetStartedActionEvent>(
      tracker, [=](Emission& event) { event.push(GetStartedActionData{nativeValue(type)}); });
}

void EngageEmits::emitExitLinkTapEvent(const LMTracker& tracker, const URL& url) {
  emit<ExitLinkTapEvent>(tracker, [=](Emission& event) {
    event.push(ExternalLinkData{url.withoutCredentials().absoluteString()});
  });
}

void EngageEmits::emitNotificationEngagementEvent(
    const LMTracker& tracker,
    const BridgedNotificationEngagementData& engagementData,
    const BridgedNotificationData& notificationData) {
  emit<NotificationEngagementEvent>(tracker, [=](Emission& event) {
    event.push(notificationData);
    event.push(engagementData);
  });
}

void EngageEmits::emitUnifiedMessageActionEvent(
    const LMTracker& tracker,
    const std::string& actionPerformed,
    BridgedMessageType messageType,
    const std::optional<std::string>& messageIdentifier,
    bool hasActionable,
    const std::optional<std::vector<std::string>>& actionIdentifier,
    const std::string& placementName) {
  const MessageData messageData{
      nativeValue(messageType), messageIdentifier, hasActionable, actionIdentifier, placementName};
  emit<UnifiedMessageActionEvent>(tracker, [=](Emission& event) {
    event.push(ActionData{actionPerformed});
    event.push(messageData, noTraits);
  });
}

}  // namespace lumetric
