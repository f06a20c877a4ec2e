/*
 * Registers the records that describe reading and the emits for reader settings and reading
 * actions. Many of these operations are overloaded in `EventReporter`, so each binding states the
 * leading parameter types of the form it wants, usually the one that takes bridge records. The
 * tracker is part of that choice: some operations take it as a pointer and others as a reference.
 * Searching in a book goes through a helper, so that it runs the base operation.
 */
#include "lumetric/Bridge/ReaderBridges.h"
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {
namespace {

using runtime::overload;
using OptionalTracker = const std::shared_ptr<LMTracker>&;

void registerBridges(runtime::Registry& registry) {
  // Unlike the other records here, this one can also be read by name, though only for its two
  // completion percentages; the orientation and the free sample flag can be set through the
  // initializer but have no getter.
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

  registry.add<BridgedBackgroundColorData>("LMBackgroundColorData")
      .memberwiseInitializer("initWithBackgroundColor:");

  registry.add<BridgedViewData>("LMViewData")
      .memberwiseInitializer("initWithType:action:location:");

  registry.add<BridgedMarkedData>("LMMarkedData")
      .memberwiseInitializer("initWithIsFinishedDateSet:");
}

void registerSettingChanges(runtime::Registry& registry) {
  // Two types pick the bridge form of each setting change, whatever arguments follow. The font
  // size operation, for instance, takes four arguments, and only the tracker and the session
  // record are named.
  static constexpr auto withBridges = overload<OptionalTracker, const BridgedReadingSessionData&>;

  // Brightness alone is bound without `withBridges`, so its name must keep a single overload for
  // the pointer to stay unambiguous.
  registry.add<EventReporter>("LMEventReporter")
      .method(
          "emitReadingAutoNightSettingChangeEventWithTracker:readingSessionData:contentData:isOn:",
          withBridges(&EventReporter::emitReadingAutoNightSettingChangeEvent))
      .method(
          "emitReadingBackgroundColorChangeEventWithTracker:readingSessionData:contentData:"
          "backgroundColorData:",
          withBridges(&EventReporter::emitReadingBackgroundColorChangeEvent))
      .method(
          "emitReadingBrightnessChangeEventWithTracker:readingSessionData:contentData:brightness:",
          &EventReporter::emitReadingBrightnessChangeEvent)
      .method("emitReadingFontChangeEventWithTracker:readingSessionData:contentData:fontName:",
              withBridges(&EventReporter::emitReadingFontChangeEvent))
      .method("emitReadingFontSizeChangeEventWithTracker:readingSessionData:contentData:fontSize:",
              withBridges(&EventReporter::emitReadingFontSizeChangeEvent))
      .method("emitReadingOrientationChangeEventWithTracker:readingSessionData:contentData:",
              withBridges(&EventReporter::emitReadingOrientationChangeEvent))
      .method(
          "emitReadingScrollViewSettingChangeEventWithTracker:readingSessionData:contentData:"
          "fontSize:isOn:",
          withBridges(&EventReporter::emitReadingScrollViewSettingChangeEvent));
}

/// The selector does the work itself: it does not reach a subclass's overrides.
void emitInBookSearch(EventReporter& reporter,
                      const LMTracker& tracker,
                      const BridgedReadingSessionData& readingSessionData,
                      const BridgedContentData& contentData) {
  // The qualified call is settled at compile time. A member pointer to a virtual operation, as
  // used for most selectors around it, would still dispatch to an override.
  reporter.EventReporter::emitInBookSearchEvent(tracker, readingSessionData, contentData);
}

void registerReadingActions(runtime::Registry& registry) {
  // This has the same name as the helper in `registerSettingChanges` but another list: the tracker
  // is a reference and the content record comes second. Exchanging the two would ask for parameter
  // types that these operations do not have.
  static constexpr auto withBridges = overload<const LMTracker&, const BridgedContentData&>;

  // Finishing a book has two selectors over one C++ name. The second parameter separates them: a
  // `BridgedContentData` for the first, a string ID followed by an acquisition type for the
  // second. Viewing supplemental content is likewise picked by its ID and the `bool` after it.
  // Reading itself is bound to its `WithCompletion` member, since that selector ends in
  // `completion:`.
  registry.add<EventReporter>("LMEventReporter")
      .method(
          "emitReadEventWithTracker:readingSessionData:contentData:readingSettingsData:upSellData:"
          "contentSettingsData:doNotDisturbData:startTime:completion:",
          &EventReporter::emitReadEventWithCompletion)
      .method("emitAnnotationActionEventWithTracker:contentData:viewData:",
              withBridges(&EventReporter::emitAnnotationActionEvent))
      .method(
          "emitScrubEventWithTracker:contentData:readingSettingsData:startPosition:endPosition:"
          "totalLength:",
          withBridges(&EventReporter::emitScrubEvent))
      .method("emitInBookSearchEventWithTracker:readingSessionData:contentData:", &emitInBookSearch)
      .method("emitMarkAsFinishedEventWithTracker:contentData:markedData:",
              overload<OptionalTracker, const BridgedContentData&>(
                  &EventReporter::emitMarkAsFinishedEvent))
      .method(
          "emitMarkAsFinishedEventWithTracker:contentID:contentAcquisitionType:contentType:"
          "supplementalContentCount:seriesType:productionType:",
          overload<OptionalTracker, const std::string&, BridgedContentAcquisitionType>(
              &EventReporter::emitMarkAsFinishedEvent))
      .method(
          "emitViewSupplementalContentWithTracker:contentID:sourceIsAction:"
          "supplementalContentCount:",
          overload<OptionalTracker, const std::string&, bool>(
              &EventReporter::emitViewSupplementalContent));
}

}  // namespace

// The last two steps both enter `LMEventReporter`, each adding its own selectors, so they must not
// repeat a selector between them.
void registerReaderClasses(runtime::Registry& registry) {
  registerBridges(registry);
  registerSettingChanges(registry);
  registerReadingActions(registry);
}

}  // namespace lumetric
