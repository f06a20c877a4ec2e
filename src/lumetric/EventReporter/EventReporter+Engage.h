#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/Bridge/BridgedContentData.h"
#include "lumetric/Bridge/BridgedMessageType.h"
#include "lumetric/Bridge/BridgedNotificationData.h"
#include "lumetric/Bridge/EngagementBridges.h"
#include "lumetric/Bridge/Library/BridgedGetStartedActionType.h"
#include "lumetric/Bridge/Reader/BridgedReadingSettingsData.h"
#include "lumetric/Bridge/Reader/BridgedViewData.h"
#include "lumetric/EventReporter/EventReporterBase.h"
#include "lumetric/Platform/Base/URL.h"

namespace lumetric {

/// The operations of `EventReporter` for what the user engages with.
class EngageEmits : public virtual EventReporterBase {
 public:
  /// Reports the user's choice on the get-started screen.
  void emitGetStartedActionEvent(const LMTracker& tracker, BridgedGetStartedActionType type);

  /// Reports a tap on a link that leaves the application. The whole absolute address is sent,
  /// except for a user and a password in it.
  void emitExitLinkTapEvent(const LMTracker& tracker, const URL& url);

  /// Reports what the user did with a notification.
  void emitNotificationEngagementEvent(const LMTracker& tracker,
                                       const BridgedNotificationEngagementData& engagementData,
                                       const BridgedNotificationData& notificationData);

  /// Reports what the user did with a unified message. Push the content that the message was about
  /// beforehand, if any.
  void emitUnifiedMessageActionEvent(
      const LMTracker& tracker,
      const std::string& actionPerformed,
      BridgedMessageType messageType,
      const std::optional<std::string>& messageIdentifier,
      bool hasActionable,
      const std::optional<std::vector<std::string>>& actionIdentifier,
      const std::string& placementName);

  /// Reports an action on bookmarks, notes or highlights, if diagnostic submission is allowed.
  void emitAnnotationActionEvent(const LMTracker& tracker,
                                 const ContentData& contentData,
                                 const ViewData& viewData);
  void emitAnnotationActionEvent(const LMTracker& tracker,
                                 const BridgedContentData& contentData,
                                 const BridgedViewData& viewData);

  /// Reports a move of the position scrubber, if diagnostic submission is allowed.
  void emitScrubEvent(const LMTracker& tracker,
                      const ContentData& contentData,
                      const ReadingSettingsData& readingSettingsData,
                      std::int32_t startPosition,
                      std::int32_t endPosition,
                      std::int32_t totalLength);
  void emitScrubEvent(const LMTracker& tracker,
                      const BridgedContentData& contentData,
                      const BridgedReadingSettingsData& readingSettingsData,
                      Number startPosition,
                      Number endPosition,
                      Number totalLength);
};

}  // namespace lumetric
