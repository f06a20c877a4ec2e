#include <chrono>

#include "Scenes/Scenes.h"
#include <lumetric/EventReporter/EventReporter.h>

namespace reader::scenes {

using namespace lumetric;

void readABook(const LMTracker& application) {
  const auto tracker = application.chain("Reader");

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
                                        title(*tracker, bookID),
                                        settings,
                                        /*upSellData=*/std::nullopt,
                                        /*contentSettingsData=*/std::nullopt,
                                        focus,
                                        opened);
}

}  // namespace reader::scenes
