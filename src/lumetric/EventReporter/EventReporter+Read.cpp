/*
 * Reports finished reading sessions and changes to reader settings. A reading session goes out
 * through a recipe of its own, with a completion or a future. Setting changes share
 * emitSettingChange, which pushes the session, the content and then the settings. Most of them
 * have two overloads: the bridged one converts its records and calls the native one, which
 * resolves the tracker and sends. Without a tracker, a setting change is dropped silently.
 */
#include "lumetric/Bridge/Conversion.h"
#include "lumetric/EventReporter/EventReporter+Read.h"
#include "lumetric/EventReporter/Internal/Emission.h"
#include "lumetric/Events/ReaderEvents.h"
#include "lumetric/Platform/Services/Stewardry/SWProfileConnection.h"

namespace lumetric {
namespace {

// Maps a flag to the enumerators on and off, which Status must have. Status can't be deduced from
// a bool, so callers name it: onOrOff<ScrollViewStatus>(true) gives ScrollViewStatus::on.
template <class Status>
Status onOrOff(bool isOn) {
  return isOn ? Status::on : Status::off;
}

/// The recipe of every change to a reader setting. Without a tracker it sends nothing.
template <tallykit::EventType Event, class... Settings>
void emitSettingChange(const std::shared_ptr<LMTracker>& tracker,
                       const ReadingSessionData& readingSessionData,
                       const ContentData& contentData,
                       const Settings&... settings) {
  // Callers pass the result of orFallback straight in, so this one check serves them all and must
  // stay ahead of the dereference in emit.
  if (!tracker) {
    return;
  }
  // The pack capture copies each setting into the recipe. With a font size and a scroll status,
  // four records are pushed: session, content, font size, scroll status. With no settings the fold
  // expands to nothing and two records remain.
  auto recipe = [readingSessionData = readingSessionData,
                 contentData = contentData,
                 ... settings = settings](Emission& event) {
    event.push(readingSessionData);
    event.push(contentData);
    (event.push(settings), ...);
  };
  emit<Event>(*tracker, std::move(recipe));
}

}  // namespace

std::future<void> ReadEmits::emitReadEvent(
    const LMTracker& tracker,
    const BridgedReadingSessionData& readingSessionData,
    const BridgedContentData& contentData,
    const BridgedReadingSettingsData& readingSettingsData,
    const std::optional<BridgedUpSellData>& upSellData,
    const std::optional<BridgedContentSettingsData>& contentSettingsData,
    const BridgedDoNotDisturbData& doNotDisturbData,
    Date startTime) {
  // The lambda refers to this method's parameters, including the by-value startTime, so it must
  // run before the method returns. Copies that last longer are made in the method it calls.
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
  // Every record is copied in its bridged form. The conversions below are therefore done when the
  // recipe runs, not when this method is called.
  auto recipe = [startTime,
                 readingSessionData = readingSessionData,
                 contentData = contentData,
                 readingSettingsData = readingSettingsData,
                 upSellData = upSellData,
                 contentSettingsData = contentSettingsData,
                 doNotDisturbData = doNotDisturbData](Emission& event) {
    event.startedAt(startTime);
    event.push(readingSessionData);
    event.push(contentData);
    event.push(readingSettingsData);
    event.push(upSellData);
    // The name counts is bound to the captured optional, not to its content, and the condition
    // tests whether it is filled. If it is empty, no content settings record is pushed, while the
    // rest of the event is unaffected.
    if (const auto& counts = contentSettingsData) {
      // The three counts are all plain integers, so the compiler would not notice a swap. Two
      // bookmarks, no notes and five highlights must arrive as 2, 0, 5.
      event.push(ContentSettingsData::data(counts->bookmarkCount.integerValue(),
                                           counts->noteCount.integerValue(),
                                           counts->highlightCount.integerValue()));
    }
    event.push(convertFields<DoNotDisturbData>(doNotDisturbData));
  };
  // The completion is handed to emit and is not called here.
  emit<ReadEvent>(tracker, std::move(completion), std::move(recipe));
}

void ReadEmits::emitReadingAutoNightSettingChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                                       const ReadingSessionData& readingSessionData,
                                                       const ContentData& contentData,
                                                       bool isOn) {
  // Resolving the tracker belongs in the native overload, because the bridged one passes its
  // tracker on untouched.
  emitSettingChange<ReadingAutoNightSettingChangeEvent>(
      orFallback(tracker),
      readingSessionData,
      contentData,
      AutoNightThemeSettingData{onOrOff<AutoNightThemeStatus>(isOn)});
}

void ReadEmits::emitReadingAutoNightSettingChangeEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const BridgedReadingSessionData& readingSessionData,
    const BridgedContentData& contentData,
    bool isOn) {
  // Converting both records is what selects the native overload. With the bridged records
  // unconverted, the call would resolve to this same overload and recurse.
  emitReadingAutoNightSettingChangeEvent(
      tracker, readingSessionData.nativeValue(), contentData.nativeValue(), isOn);
}

void ReadEmits::emitReadingBackgroundColorChangeEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const ReadingSessionData& readingSessionData,
    const ContentData& contentData,
    const BackgroundColorData& backgroundColorData) {
  emitSettingChange<ReadingBackgroundColorChangeEvent>(
      orFallback(tracker), readingSessionData, contentData, backgroundColorData);
}

void ReadEmits::emitReadingBackgroundColorChangeEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const BridgedReadingSessionData& readingSessionData,
    const BridgedContentData& contentData,
    const BridgedBackgroundColorData& backgroundColorData) {
  // The colour needs converting along with the session and the content, since the native overload
  // takes all three as native records.
  emitReadingBackgroundColorChangeEvent(tracker,
                                        readingSessionData.nativeValue(),
                                        contentData.nativeValue(),
                                        convertFields<BackgroundColorData>(backgroundColorData));
}

void ReadEmits::emitReadingBrightnessChangeEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const BridgedReadingSessionData& readingSessionData,
    const BridgedContentData& contentData,
    std::int32_t brightness) {
  // Brightness has no native overload, so the records are converted in place and the tracker is
  // resolved here as well. The value is passed on as given, without a range check.
  emitSettingChange<ReadingBrightnessChangeEvent>(orFallback(tracker),
                                                  readingSessionData.nativeValue(),
                                                  contentData.nativeValue(),
                                                  BrightnessData{brightness});
}

void ReadEmits::emitReadingFontChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                           const ReadingSessionData& readingSessionData,
                                           const ContentData& contentData,
                                           const std::string& fontName) {
  // The font name is wrapped in a record of its own, which the recipe then copies, so the caller's
  // string need not outlive the call.
  emitSettingChange<ReadingFontChangeEvent>(
      orFallback(tracker), readingSessionData, contentData, FontData{fontName});
}

void ReadEmits::emitReadingFontChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                           const BridgedReadingSessionData& readingSessionData,
                                           const BridgedContentData& contentData,
                                           const std::string& fontName) {
  // The tracker may still be null here; the native overload looks for the fallback.
  emitReadingFontChangeEvent(
      tracker, readingSessionData.nativeValue(), contentData.nativeValue(), fontName);
}

void ReadEmits::emitReadingFontSizeChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                               const ReadingSessionData& readingSessionData,
                                               const ContentData& contentData,
                                               float fontSize) {
  // The size is sent as received, with no rounding or limits applied here.
  emitSettingChange<ReadingFontSizeChangeEvent>(
      orFallback(tracker), readingSessionData, contentData, FontSizeData{fontSize});
}

void ReadEmits::emitReadingFontSizeChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                               const BridgedReadingSessionData& readingSessionData,
                                               const BridgedContentData& contentData,
                                               float fontSize) {
  emitReadingFontSizeChangeEvent(
      tracker, readingSessionData.nativeValue(), contentData.nativeValue(), fontSize);
}

void ReadEmits::emitReadingOrientationChangeEvent(const std::shared_ptr<LMTracker>& tracker,
                                                  const ReadingSessionData& readingSessionData,
                                                  const ContentData& contentData) {
  const auto resolved = orFallback(tracker);
  // Unlike the other setting changes, this one also depends on whether diagnostic submission is
  // allowed. That is asked at each call, and not at all when there is no tracker.
  if (resolved && stewardry::isDiagnosticSubmissionAllowed()) {
    // No setting is passed, so the event carries just the session and the content and doesn't
    // state the new orientation.
    emitSettingChange<ReadingOrientationChangeEvent>(resolved, readingSessionData, contentData);
  }
}

void ReadEmits::emitReadingOrientationChangeEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const BridgedReadingSessionData& readingSessionData,
    const BridgedContentData& contentData) {
  // The permission check is left to the native overload, so both ways in are subject to it.
  emitReadingOrientationChangeEvent(
      tracker, readingSessionData.nativeValue(), contentData.nativeValue());
}

void ReadEmits::emitReadingScrollViewSettingChangeEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const ReadingSessionData& readingSessionData,
    const ContentData& contentData,
    float fontSize,
    bool isOn) {
  // The font size is pushed ahead of the scroll status because settings go out in argument order.
  // Both are sent whether the scroll view is turned on or off.
  emitSettingChange<ReadingScrollViewSettingChangeEvent>(
      orFallback(tracker),
      readingSessionData,
      contentData,
      FontSizeData{fontSize},
      ScrollViewSettingData{onOrOff<ScrollViewStatus>(isOn)});
}

void ReadEmits::emitReadingScrollViewSettingChangeEvent(
    const std::shared_ptr<LMTracker>& tracker,
    const BridgedReadingSessionData& readingSessionData,
    const BridgedContentData& contentData,
    float fontSize,
    bool isOn) {
  // Only the two records change form here; the font size and the flag pass through as they are.
  emitReadingScrollViewSettingChangeEvent(
      tracker, readingSessionData.nativeValue(), contentData.nativeValue(), fontSize, isOn);
}

}  // namespace lumetric
