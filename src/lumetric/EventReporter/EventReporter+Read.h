#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "lumetric/Bridge/BridgedContentData.h"
#include "lumetric/Bridge/BridgedDoNotDisturbData.h"
#include "lumetric/Bridge/BridgedUpSellData.h"
#include "lumetric/Bridge/ReaderBridges.h"
#include "lumetric/EventReporter/EventReporterBase.h"
#include "lumetric/Platform/Base/Completion.h"
#include "lumetric/Platform/Base/Date.h"
#include "lumetric/Records/Reader/BackgroundColorData.h"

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

  /// Reports that the automatic night theme was switched on or off.
  void emitReadingAutoNightSettingChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                              const ReadingSessionData& readingSessionData,
                                              const ContentData& contentData,
                                              bool isOn);
  void emitReadingAutoNightSettingChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                              const BridgedReadingSessionData& readingSessionData,
                                              const BridgedContentData& contentData,
                                              bool isOn);

  /// Reports a new page colour. The themes have no code, so only the record can name one.
  void emitReadingBackgroundColorChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                             const ReadingSessionData& readingSessionData,
                                             const ContentData& contentData,
                                             const BackgroundColorData& backgroundColorData);
  void emitReadingBackgroundColorChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                             const BridgedReadingSessionData& readingSessionData,
                                             const BridgedContentData& contentData,
                                             const BridgedBackgroundColorData& backgroundColorData);

  /// Reports a new brightness, which is neither scaled nor clamped.
  void emitReadingBrightnessChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                        const BridgedReadingSessionData& readingSessionData,
                                        const BridgedContentData& contentData,
                                        std::int32_t brightness);

  /// Reports a new reading font.
  void emitReadingFontChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                  const ReadingSessionData& readingSessionData,
                                  const ContentData& contentData,
                                  const std::string& fontName);
  void emitReadingFontChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                  const BridgedReadingSessionData& readingSessionData,
                                  const BridgedContentData& contentData,
                                  const std::string& fontName);

  /// Reports a new font size, in the host's own unit.
  void emitReadingFontSizeChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                      const ReadingSessionData& readingSessionData,
                                      const ContentData& contentData,
                                      float fontSize);
  void emitReadingFontSizeChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                      const BridgedReadingSessionData& readingSessionData,
                                      const BridgedContentData& contentData,
                                      float fontSize);

  /// Reports that the reader turned, if diagnostic submission is allowed. The event takes its
  /// `OrientationData` from the tracker, so push the new one first.
  void emitReadingOrientationChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                         const ReadingSessionData& readingSessionData,
                                         const ContentData& contentData);
  void emitReadingOrientationChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                         const BridgedReadingSessionData& readingSessionData,
                                         const BridgedContentData& contentData);

  /// Reports that scrolling was switched on or off. `fontSize` is pushed, but the event has no
  /// property for it and does not send it.
  void emitReadingScrollViewSettingChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                               const ReadingSessionData& readingSessionData,
                                               const ContentData& contentData,
                                               float fontSize,
                                               bool isOn);
  void emitReadingScrollViewSettingChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                               const BridgedReadingSessionData& readingSessionData,
                                               const BridgedContentData& contentData,
                                               float fontSize,
                                               bool isOn);
};

}  // namespace lumetric
