#include "lumetric/Bridge/ReaderBridges.h"
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerReaderClasses(runtime::Registry& registry) {
  registry.add<BridgedReadingSessionData>("LMReadingSessionData")
      .memberwiseInitializer(
          "initWithPercentCompletionStart:percentCompletionEnd:isFreeSample:deviceOrientation:")
      .method("percentCompletionStart", &BridgedReadingSessionData::percentCompletionStart)
      .method("percentCompletionEnd", &BridgedReadingSessionData::percentCompletionEnd);

  registry.add<BridgedReadingSettingsData>("LMReadingSettingsData")
      .memberwiseInitializer(
          "initWithScrollViewStatus:autoNightThemeStatus:backgroundColor:font:fontSize:"
          "brightnessLevel:");

  registry.add<BridgedContentSettingsData>("LMContentSettingsData")
      .memberwiseInitializer("initWithBookmarkCount:noteCount:highlightCount:");

  registry.add<EventReporter>("LMEventReporter")
      .method(
          "emitReadEventWithTracker:readingSessionData:contentData:readingSettingsData:upSellData:"
          "contentSettingsData:doNotDisturbData:startTime:completion:",
          &EventReporter::emitReadEventWithCompletion);
}

}  // namespace lumetric
