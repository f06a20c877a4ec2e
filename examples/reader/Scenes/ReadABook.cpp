#include <chrono>

#include "Scenes/Scenes.h"
#include <lumetric/EventReporter/EventReporter.h>

namespace reader::scenes {

using namespace lumetric;

void readABook(const LMTracker& application) {
  const auto tracker = application.chain("Reader");

  const std::string id = "1234567";
  const BridgedContentData book{
      .contentID = id,
      .contentType = BridgedContentType::book,
      .contentPrivateID = tracker->contentPrivateID(id).value_or(""),
      .contentUserID = tracker->contentUserID(id).value_or(""),
      .contentAcquisitionType = BridgedContentAcquisitionType::storeBought,
      .contentSubType = std::nullopt,
      .contentLength = 312,
      .supplementalContentCount = std::nullopt,
      .seriesType = BridgedSeriesType::nonSeries,
      .productionType = BridgedProductionType::unknown};
  const BridgedReadingSessionData progress{.percentCompletionStart = 12.5,
                                           .percentCompletionEnd = 19,
                                           .isFreeSample = false,
                                           .deviceOrientation = BridgedDeviceOrientation::portrait};
  const BridgedReadingSettingsData settings{.scrollViewStatus = BridgedScrollViewStatus::off,
                                            .autoNightThemeStatus = BridgedAutoNightThemeStatus::on,
                                            .backgroundColor = BridgedBackgroundColor::sepia,
                                            .font = "Serif",
                                            .fontSize = 17,
                                            .brightnessLevel = 0.6};
  const BridgedDoNotDisturbData focus{BridgedDoNotDisturbStatus::off,
                                      BridgedDoNotDisturbStatus::off};
  const Date opened = std::chrono::system_clock::now() - std::chrono::minutes(25);

  EventReporter::shared().emitReadEvent(*tracker,
                                        progress,
                                        book,
                                        settings,
                                        /*upSellData=*/std::nullopt,
                                        /*contentSettingsData=*/std::nullopt,
                                        focus,
                                        opened);
}

}  // namespace reader::scenes
