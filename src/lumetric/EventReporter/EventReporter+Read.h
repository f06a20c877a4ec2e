#pragma once

#include <future>
#include <optional>

#include "lumetric/Bridge/BridgedContentData.h"
#include "lumetric/Bridge/BridgedDoNotDisturbData.h"
#include "lumetric/Bridge/BridgedUpSellData.h"
#include "lumetric/Bridge/ReaderBridges.h"
#include "lumetric/EventReporter/EventReporterBase.h"
#include "lumetric/Platform/Base/Completion.h"
#include "lumetric/Platform/Base/Date.h"

namespace lumetric {

/// The operations of `EventReporter` for reading and the reader's settings.
class ReadEmits : public virtual EventReporterBase {
 public:
  /// Reports a reading session that began at `startTime` and ends now. The future is ready once the
  /// event has been submitted; there is no need to keep it.
  std::future<void> emitReadEvent(
      const LMTracker& tracker,
      const BridgedReadingSessionData& readingSessionData,
      const BridgedContentData& contentData,
      const BridgedReadingSettingsData& readingSettingsData,
      const std::optional<BridgedUpSellData>& upSellData,
      const std::optional<BridgedContentSettingsData>& contentSettingsData,
      const BridgedDoNotDisturbData& doNotDisturbData,
      Date startTime);

  /// The same, with a callback in place of the future.
  void emitReadEventWithCompletion(
      const LMTracker& tracker,
      const BridgedReadingSessionData& readingSessionData,
      const BridgedContentData& contentData,
      const BridgedReadingSettingsData& readingSettingsData,
      const std::optional<BridgedUpSellData>& upSellData,
      const std::optional<BridgedContentSettingsData>& contentSettingsData,
      const BridgedDoNotDisturbData& doNotDisturbData,
      Date startTime,
      Completion completion);
};

}  // namespace lumetric
