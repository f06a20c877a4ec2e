/*
 * Registers the library, collection and reading-now records, and the emits that report on the
 * library and its collections. One builder for `LMEventReporter` is made and handed to both emit
 * helpers, so their selectors land on the same class. Where `EventReporter` has several operations
 * of one name, the binding picks one by its leading parameter types.
 */
#include "lumetric/Bridge/LibraryBridges.h"
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {
namespace {

// Only the selector is passed for each record, so the number and types of the arguments follow
// from the record type. A change to a record's members therefore has to be matched in its selector
// text.
void registerBridges(runtime::Registry& registry) {
  registry.add<BridgedCollectionIDData>("LMCollectionIDData")
      .memberwiseInitializer("initWithCollectionID:collectionMemberCount:");
  registry.add<BridgedCollectionSummaryData>("LMCollectionSummaryData")
      .memberwiseInitializer("initWithCollectionSummary:");

  registry.add<BridgedLibraryItemTypeData>("LMLibraryItemTypeData")
      .memberwiseInitializer(
          "initWithContentPrivateID:contentUserID:contentType:contentID:isSample:");
  registry.add<BridgedLibraryData>("LMLibraryData")
      .memberwiseInitializer("initWithLibrarySummary:");

  registry.add<BridgedReadingNowItemTypeData>("LMReadingNowItemTypeData")
      .memberwiseInitializer(
          "initWithContentPrivateID:contentUserID:contentType:completionRate:contentID:");
  registry.add<BridgedReadingNowData>("LMReadingNowData")
      .memberwiseInitializer("initWithReadingNowSummary:");
}

void registerLibraryEmits(runtime::ClassBuilder<EventReporter> reporterClass) {
  // The call is qualified because a subclass overrides the native operation only.
  const auto emitInitialAppState = [](EventReporter& reporter,
                                      const LMTracker& tracker,
                                      Date startDate,
                                      const BridgedLibraryData& library,
                                      const BridgedCollectionSummaryData& collections,
                                      const BridgedReadingNowData& readingNow) {
    // Naming the class switches off virtual dispatch. Binding
    // `&EventReporter::emitInitialAppStateQueryEvent` like the operations below would instead run
    // a subclass's override, even when called by selector.
    reporter.EventReporter::emitInitialAppStateQueryEvent(
        tracker, startDate, library, collections, readingNow);
  };

  // The long selectors are adjacent string literals which the compiler joins into one. A comma
  // between the pieces would turn them into separate arguments, and a space would change the name.
  reporterClass
      .method(
          "emitInitialAppStateQueryEventWithTracker:startDate:libraryData:collectionSummaryData:"
          "readingNowData:",
          emitInitialAppState)
      .method("emitLibraryViewEventWithTracker:startDate:librarySummary:displayType:sortType:",
              &EventReporter::emitLibraryViewEvent)
      .method("emitLibraryDataEditEventWithTracker:contentIDs:actionType:result:",
              &EventReporter::emitLibraryDataEditEvent)
      .method("emitHideBookEventWithTracker:contentData:", &EventReporter::emitHideBookEvent)
      .method("emitGetStartedViewEventWithTracker:startDate:",
              &EventReporter::emitGetStartedViewEvent)
      .method("emitGetStartedActionEventWithTracker:type:",
              &EventReporter::emitGetStartedActionEvent);
}

// Adding to and removing from a collection each come in two forms, one with the content's details
// as separate arguments and one with a `BridgedContentData`. Both forms share a C++ name, so a
// bare member pointer would be ambiguous.
void registerCollectionEmits(runtime::ClassBuilder<EventReporter> reporterClass) {
  using Tracker = const std::shared_ptr<LMTracker>&;
  using ID = const std::string&;
  // Four types are enough to tell the overloads apart, although these selectors take eight
  // arguments: the fourth is an acquisition type here. The remaining four need not be listed.
  static constexpr auto withCodes =
      runtime::overload<Tracker, ID, ID, BridgedContentAcquisitionType>;
  // Here the third type settles the choice, a `BridgedContentData` in place of a second ID.
  static constexpr auto withBridge = runtime::overload<Tracker, ID, const BridgedContentData&>;

  // The add and remove operations need `withCodes` or `withBridge`; the others are bound by plain
  // pointer, which works only while their names have a single overload. Adding an overload to one
  // of them means choosing it here too.
  reporterClass
      .method(
          "emitAddToCollectionEventWithTracker:collectionID:contentID:contentAcquisitionType:"
          "contentType:supplementalContentCount:seriesType:productionType:",
          withCodes(&EventReporter::emitAddToCollectionEvent))
      .method("emitAddToCollectionEventWithTracker:collectionID:contentData:",
              withBridge(&EventReporter::emitAddToCollectionEvent))
      .method(
          "emitRemoveFromCollectionEventWithTracker:collectionID:contentID:contentAcquisitionType:"
          "contentType:supplementalContentCount:seriesType:productionType:",
          withCodes(&EventReporter::emitRemoveFromCollectionEvent))
      .method("emitRemoveFromCollectionEventWithTracker:collectionID:contentData:",
              withBridge(&EventReporter::emitRemoveFromCollectionEvent))
      .method("emitCollectionAddEventWithTracker:collectionID:collectionItemCount:",
              &EventReporter::emitCollectionAddEvent)
      .method("emitCollectionRemoveEventWithTracker:collectionID:collectionItemCount:",
              &EventReporter::emitCollectionRemoveEvent)
      .method("emitCollectionDescriptionEventWithTracker:collectionID:",
              &EventReporter::emitCollectionDescriptionEvent)
      .method("emitBrowseCollectionScreenViewEventWithTracker:startDate:summaryData:",
              &EventReporter::emitBrowseCollectionScreenViewEvent)
      .method(
          "emitCollectionScreenViewEventWithTracker:startDate:collectionID:collectionItemCount:",
          &EventReporter::emitCollectionScreenViewEvent);
}

}  // namespace

void registerLibraryClasses(runtime::Registry& registry) {
  // The builder is passed by value to each helper, so the methods reach the registry through
  // copies of it.
  const auto reporterClass = registry.add<EventReporter>("LMEventReporter");
  registerBridges(registry);
  registerLibraryEmits(reporterClass);
  registerCollectionEmits(reporterClass);
}

}  // namespace lumetric
