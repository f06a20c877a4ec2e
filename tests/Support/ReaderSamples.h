#pragma once

#include "Support/RecordingProcessor.h"
#include "lumetric/Bridge/ReaderBridges.h"

// Values that the tests of the reader's events share, each with the JSON that it must become.
namespace lumetric::test::sample {

inline const BridgedReadingSessionData bridgedReadingSession{
    12.5, 40, 1, BridgedDeviceOrientation::landscape};
inline const ReadingSessionData readingSession = bridgedReadingSession.nativeValue();
inline const JSON readingSessionJSON = {{"percentCompletionStart", 12.5},
                                        {"percentCompletionEnd", 40},
                                        {"isFreeSample", true},
                                        {"deviceOrientation", "landscape"}};

inline const BridgedReadingSettingsData bridgedReadingSettings{BridgedScrollViewStatus::off,
                                                               BridgedAutoNightThemeStatus::on,
                                                               BridgedBackgroundColor::white,
                                                               "Serif",
                                                               17,
                                                               0.1};
inline const JSON readingSettingsJSON = {{"scrollViewStatus", "off"},
                                         {"autoNightThemeStatus", "on"},
                                         {"backgroundColor", "white"},
                                         {"font", "Serif"},
                                         {"fontSize", 17},
                                         {"brightnessLevel", 0.1}};

}  // namespace lumetric::test::sample
