/*
 * Exercises the events for changed reading settings, which accept a null tracker and then use the
 * one on screen. Each test describes its setting once and hands over a list of forms taking only a
 * tracker; one shared check runs every form with a tracker, with none at all, and with only the
 * fallback. Orientation is the odd one out: it has no setting argument, takes its value from the
 * tracker, and is the only one shown to need diagnostic submission.
 */
#include "Support/EmitFixture.h"
#include "Support/ReaderSamples.h"
#include "lumetric/Records/OrientationData.h"

namespace lumetric::test {
namespace {

using runtime::toValue;
using Tracker = std::shared_ptr<LMTracker>;

class ReaderSettingEmit : public EmitFixture {
 protected:
  using TrackedForm = std::function<void(const Tracker&)>;

  /// The form that takes records and the form that takes bridges, where their settings are alike.
  static std::vector<TrackedForm> nativeForms(auto emit) {
    return {[=](const Tracker& given) { emit(given, sample::readingSession, sample::content); },
            [=](const Tracker& given) {
              emit(given, sample::bridgedReadingSession, sample::bridgedContent);
            }};
  }

  // Callers pass only the setting values; the tracker, session and content are put in front of
  // them, as the selectors expect.
  TrackedForm runtimeForm(const std::string& selector, Array arguments) {
    arguments.insert(
        arguments.begin(),
        {nullptr, toValue(sample::bridgedReadingSession), toValue(sample::bridgedContent)});
    // The lambda keeps its own copies of the selector and the arguments, and is mutable because it
    // writes the tracker into its copy on every call.
    return [=, this](const Tracker& given) mutable {
      arguments.front() = given;
      send(selector, arguments);
    };
  }

  /// Expects each form to send the session, the content and `settings`, on a given tracker and on
  /// the fallback, and to send nothing when there is neither.
  void expectChange(const std::string& event,
                    std::vector<std::string> settingPushes,
                    const JSON& settings,
                    std::vector<TrackedForm> forms,
                    const TrackedForm& selectorForm) {
    // The session and content are pushed first in every event, so callers list only what follows
    // them.
    settingPushes.insert(settingPushes.begin(), {"ReadingSessionData", "ContentData"});
    Emitted expected{.event = event,
                     .file = "EventReporter+Read",
                     .pushes = settingPushes,
                     .records = {{"readingSessionData", sample::readingSessionJSON},
                                 {"contentData", sample::contentJSON}}};
    // Merges the setting's records into the two common ones; an empty object adds nothing.
    expected.records.update(settings);

    forms.push_back(selectorForm);
    for (const TrackedForm& form : forms) {
      // The previous round left a screen showing, so the window is cleared each time. Otherwise
      // the null-tracker check below would find that fallback and send an event.
      application->window = nullptr;
      expectEmits(expected, {[&] { form(tracker); }});
      expectNothingFrom({[&] { form(nullptr); }});
      application->showScreenWith(tracker);
      // The null tracker that sent nothing two steps above must now give the full event, the
      // screen being the only change.
      expectEmits(expected, {[&] { form(nullptr); }});
    }
  }
};

TEST_F(ReaderSettingEmit, AutoNight) {
  for (const bool isOn : {true, false}) {
    expectChange("ReadingAutoNightSettingChangeEvent",
                 {"AutoNightThemeSettingData"},
                 {{"autoNightThemeSettingData", {{"autoNightThemeStatus", isOn ? "on" : "off"}}}},
                 nativeForms([&](const auto&... common) {
                   reporter.emitReadingAutoNightSettingChangeEvent(common..., isOn);
                 }),
                 runtimeForm("emitReadingAutoNightSettingChangeEventWithTracker:readingSessionData:"
                             "contentData:isOn:",
                             {isOn}));
  }
}

TEST_F(ReaderSettingEmit, BackgroundColorByItsOwnCodes) {
  // Codes 0 to 3 name colors; 4, 5 and -1 all come out as "unknown".
  const std::pair<std::int64_t, const char*> codes[] = {{0, "white"},
                                                        {1, "sepia"},
                                                        {2, "grey"},
                                                        {3, "black"},
                                                        {4, "unknown"},
                                                        {5, "unknown"},
                                                        {-1, "unknown"}};
  for (const auto& [code, name] : codes) {
    // Dereferencing is valid only while each name in the table, "unknown" included, is a raw value
    // of the enum.
    const BackgroundColorData record{*fromRawValue<BackgroundColor>(name)};
    // The cast carries codes such as 5 and -1 into the bridge, so the bridge and the message are
    // tested with the same numbers.
    const BridgedBackgroundColorData bridge{static_cast<BridgedBackgroundColor>(code)};
    expectChange(
        "ReadingBackgroundColorChangeEvent",
        {"BackgroundColorData"},
        {{"backgroundColorData", {{"backgroundColor", name}}}},
        {[&](const Tracker& given) {
           reporter.emitReadingBackgroundColorChangeEvent(
               given, sample::readingSession, sample::content, record);
         },
         [&](const Tracker& given) {
           reporter.emitReadingBackgroundColorChangeEvent(
               given, sample::bridgedReadingSession, sample::bridgedContent, bridge);
         }},
        runtimeForm("emitReadingBackgroundColorChangeEventWithTracker:readingSessionData:"
                    "contentData:backgroundColorData:",
                    {create("LMBackgroundColorData", "initWithBackgroundColor:", {code})}));
  }
}

TEST_F(ReaderSettingEmit, BrightnessUnclamped) {
  expectChange(
      "ReadingBrightnessChangeEvent",
      {"BrightnessData"},
      {{"brightnessData", {{"brightnessLevel", -5}}}},
      {[&](const Tracker& given) {
        reporter.emitReadingBrightnessChangeEvent(
            given, sample::bridgedReadingSession, sample::bridgedContent, -5);
      }},
      runtimeForm("emitReadingBrightnessChangeEventWithTracker:readingSessionData:contentData:"
                  "brightness:",
                  {-5}));
}

TEST_F(ReaderSettingEmit, Font) {
  expectChange(
      "ReadingFontChangeEvent",
      {"FontData"},
      {{"fontData", {{"font", "Sans"}}}},
      nativeForms(
          [&](const auto&... common) { reporter.emitReadingFontChangeEvent(common..., "Sans"); }),
      runtimeForm("emitReadingFontChangeEventWithTracker:readingSessionData:contentData:fontName:",
                  {"Sans"}));
}

TEST_F(ReaderSettingEmit, FontSize) {
  expectChange(
      "ReadingFontSizeChangeEvent",
      {"FontSizeData"},
      {{"fontSizeData", {{"fontSize", 17.5}}}},
      nativeForms([&](const auto&... common) {
        reporter.emitReadingFontSizeChangeEvent(common..., 17.5F);
      }),
      runtimeForm("emitReadingFontSizeChangeEventWithTracker:readingSessionData:contentData:"
                  "fontSize:",
                  {17.5}));
}

TEST_F(ReaderSettingEmit, ScrollViewPushesAFontSizeThatIsNotSent) {
  for (const bool isOn : {true, false}) {
    expectChange(
        "ReadingScrollViewSettingChangeEvent",
        {"FontSizeData", "ScrollViewSettingData"},
        {{"scrollViewSettingData", {{"scrollViewStatus", isOn ? "on" : "off"}}}},
        nativeForms([&](const auto&... common) {
          reporter.emitReadingScrollViewSettingChangeEvent(common..., 17.5F, isOn);
        }),
        runtimeForm("emitReadingScrollViewSettingChangeEventWithTracker:readingSessionData:"
                    "contentData:fontSize:isOn:",
                    {17.5, isOn}));
  }
}

TEST_F(ReaderSettingEmit, OrientationComesFromTheTracker) {
  // There are no setting pushes and no extra records, so the event holds just the session and
  // content while no orientation stands on the tracker.
  expectChange(
      "ReadingOrientationChangeEvent",
      {},
      JSON::object(),
      nativeForms(
          [&](const auto&... common) { reporter.emitReadingOrientationChangeEvent(common...); }),
      runtimeForm("emitReadingOrientationChangeEventWithTracker:readingSessionData:contentData:",
                  {}));

  // Pushed only after the shared check, whose expected records contain no orientation.
  tracker->push(OrientationData{DeviceOrientation::portrait, 4, 3, 2, 1});
  reporter.emitReadingOrientationChangeEvent(tracker, sample::readingSession, sample::content);
  EXPECT_EQ(onlyEvent().data["orientationData"]["deviceOrientation"], "portrait");
}

TEST_F(ReaderSettingEmit, OnlyOrientationNeedsDiagnosticSubmission) {
  profile->allowed = false;
  reporter.emitReadingOrientationChangeEvent(tracker, sample::readingSession, sample::content);
  reporter.emitReadingFontSizeChangeEvent(tracker, sample::readingSession, sample::content, 12);
  // Two calls were made but just one event is found, so the orientation event was held back and
  // the font size event was not.
  EXPECT_EQ(onlyEvent().name, "ReadingFontSizeChangeEvent");

  profile->allowed = true;
  reporter.emitReadingOrientationChangeEvent(tracker, sample::readingSession, sample::content);
  // Expecting a single event again relies on the earlier check having taken the font size event
  // away.
  EXPECT_EQ(onlyEvent().name, "ReadingOrientationChangeEvent");
}

}  // namespace
}  // namespace lumetric::test
