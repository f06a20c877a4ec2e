#include "lumetric/Bridge/Conversion.h"
#include "lumetric/EventReporter/Emission.h"
#include "lumetric/EventReporter/EventReporter+Read.h"
#include "lumetric/Events/ReaderEvents.h"

namespace lumetric {

std::future<void> ReadEmits::emitReadEvent(
    const LMTracker& tracker,
    const BridgedReadingSessionData& readingSessionData,
    const BridgedContentData& contentData,
    const BridgedReadingSettingsData& readingSettingsData,
    const std::optional<BridgedUpSellData>& upSellData,
    const std::optional<BridgedContentSettingsData>& contentSettingsData,
    const BridgedDoNotDisturbData& doNotDisturbData,
    Date startTime) {
  return futureOf([&](Completion completion) {
    emitReadEventWithCompletion(tracker,
                                readingSessionData,
                                contentData,
                                readingSettingsData,
                                upSellData,
                                contentSettingsData,
                                doNotDisturbData,
                                startTime,
                                std::move(completion));
  });
}

void ReadEmits::emitReadEventWithCompletion(
    const LMTracker& tracker,
    const BridgedReadingSessionData& readingSessionData,
    const BridgedContentData& contentData,
    const BridgedReadingSettingsData& readingSettingsData,
    const std::optional<BridgedUpSellData>& upSellData,
    const std::optional<BridgedContentSettingsData>& contentSettingsData,
    const BridgedDoNotDisturbData& doNotDisturbData,
    Date startTime,
    Completion completion) {
  emit<ReadEvent>(tracker, std::move(completion), [=](Emission& event) {
    event.startedAt(startTime);
    event.push(readingSessionData);
    event.push(contentData);
    event.push(readingSettingsData);
    event.push(upSellData);
    if (const auto& counts = contentSettingsData) {
      event.push(ContentSettingsData::data(counts->bookmarkCount.integerValue(),
                                           counts->noteCount.integerValue(),
                                           counts->highlightCount.integerValue()));
    }
    event.push(convertFields<DoNotDisturbData>(doNotDisturbData));
  });
}

}  // namespace lumetric
