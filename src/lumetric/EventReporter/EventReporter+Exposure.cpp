/*
 * Turns a screen visit, a sheet, a message or a dismissed card into an event. Most methods copy
 * their arguments into a recipe, a lambda that pushes records into the Emission it is given, and
 * pass it to emit with the event type as template argument. The visits that carry nothing but a
 * start date go through emitTimedEventWithoutData instead. Recipes own what they captured, so they
 * don't depend on the caller's references. The two sheet methods read their asset before building
 * a recipe and send nothing if no content data comes of it.
 */
#include "lumetric/Bridge/Library/BridgedLibraryData.h"
#include "lumetric/EventReporter/EventReporter+Exposure.h"
#include "lumetric/EventReporter/Internal/Emission.h"
#include "lumetric/Events/Engagement/RemoveSuggestionCardEvent.h"
#include "lumetric/Events/Engagement/TabViewEvent.h"
#include "lumetric/Events/Exposure/ContextualActionSheetExposureEvent.h"
#include "lumetric/Events/Exposure/ShareSheetExposureEvent.h"
#include "lumetric/Events/Exposure/UnifiedMessageExposureEvent.h"
#include "lumetric/Events/Library/BrowseCollectionScreenViewEvent.h"
#include "lumetric/Events/Library/CollectionScreenViewEvent.h"
#include "lumetric/Events/Library/GetStartedViewEvent.h"
#include "lumetric/Events/Library/LibraryViewEvent.h"
#include "lumetric/Events/Store/AllInSeriesViewEvent.h"

namespace lumetric {
namespace {

// Builds a link that marks the given content as clicked. Content with the ID b42 yields
// previousContentID b42 and the action click; whatever else LinkData holds keeps the default that
// link{} gives it.
LinkData clickOn(const ContentData& content) {
  LinkData link{};
  link.previousContentID = content.contentID;
  link.linkActionType = LinkActionType::click;
  return link;
}

}  // namespace

void ExposureEmits::emitLibraryViewEvent(const LMTracker& tracker,
                                         Date startDate,
                                         std::vector<BridgedLibraryItemTypeData> librarySummary,
                                         BridgedDisplayType displayType,
                                         BridgedSortType sortType) {
  // The summary moves into library and from there into the recipe, so librarySummary must not be
  // read after this line.
  BridgedLibraryData library{std::move(librarySummary)};
  // The default capture copies just what the body names: startDate, displayType and sortType. The
  // last two become native values when the recipe runs.
  emit<LibraryViewEvent>(tracker, [=, library = std::move(library)](Emission& event) {
    event.startedAt(startDate);
    event.push(library);
    event.push(LibraryDisplayData{nativeValue(displayType)});
    event.push(LibrarySortData{nativeValue(sortType)});
  });
}

void ExposureEmits::emitBrowseCollectionScreenViewEvent(
    const LMTracker& tracker, Date startDate, const BridgedCollectionSummaryData& summaryData) {
  // This form of capture stores a non-const copy, whereas plainly capturing the const reference by
  // value would store a const one. That lets the std::move below move the record rather than copy
  // it again.
  auto recipe = [startDate, summaryData = summaryData](Emission& event) {
    event.startedAt(startDate);
    event.push(summaryData);
  };
  emit<BrowseCollectionScreenViewEvent>(tracker, std::move(recipe));
}

void ExposureEmits::emitCollectionScreenViewEvent(const LMTracker& tracker,
                                                  Date startDate,
                                                  const std::string& collectionID,
                                                  Number itemCount) {
  auto recipe = [startDate, itemCount, collectionID = collectionID](Emission& event) {
    event.startedAt(startDate);
    // The count goes first and the ID second, the reverse of this method's parameters. The Number
    // becomes a plain integer when the recipe runs.
    event.push(SingleCollectionData::data(itemCount.integerValue(), collectionID));
  };
  emit<CollectionScreenViewEvent>(tracker, std::move(recipe));
}

void ExposureEmits::emitGetStartedViewEvent(const LMTracker& tracker, Date startDate) {
  emitTimedEventWithoutData<GetStartedViewEvent>(tracker, startDate);
}

void ExposureEmits::emitAllInSeriesViewEvent(const LMTracker& tracker,
                                             const std::string& collectionID,
                                             std::int64_t collectionItemCount) {
  // No start date is given for this event, so the recipe makes no startedAt call.
  auto recipe = [collectionItemCount, collectionID = collectionID](Emission& event) {
    event.push(SingleCollectionData::data(collectionItemCount, collectionID));
  };
  emit<AllInSeriesViewEvent>(tracker, std::move(recipe));
}

void ExposureEmits::emitRemoveSuggestionCardEvent(
    const LMTracker& tracker,
    OdpSuggestionType suggestionType,
    const std::string& contentID,
    ContentAcquisitionType contentAcquisitionType,
    ContentType contentType,
    std::optional<std::int32_t> supplementalContentCount,
    std::optional<SeriesType> seriesType,
    ProductionType productionType) {
  // This yields a callable, not the record itself; the recipe gets the record by calling
  // content(). The designated initialisers must keep the order in which the fields are declared.
  auto content = makeContentDataLater(tracker,
                                      {.contentID = contentID,
                                       .contentType = contentType,
                                       .contentAcquisitionType = contentAcquisitionType,
                                       .supplementalContentCount = supplementalContentCount,
                                       .seriesType = seriesType,
                                       .productionType = productionType});
  auto recipe = [suggestionType, content = std::move(content)](Emission& event) {
    event.push(content(), noTraits);
    event.push(SuggestionData{suggestionType}, noTraits);
  };
  emit<RemoveSuggestionCardEvent>(tracker, std::move(recipe));
}

void ExposureEmits::emitTabViewEvent(const LMTracker& tracker, Date startDate) {
  emitTimedEventWithoutData<TabViewEvent>(tracker, startDate);
}

void ExposureEmits::emitShareSheetExposureEvent(const LMTracker& tracker,
                                                Date startDate,
                                                const LMAssetPropertyProvider& asset) {
  // The asset is read here and not in the recipe, so the recipe holds a finished record and no
  // reference to the asset.
  std::optional<ContentData> contentData = makeContentDataFromAsset(tracker, asset);
  if (!contentData) {
    return;
  }
  auto recipe = [startDate, contentData = std::move(contentData)](Emission& event) {
    event.startedAt(startDate);
    event.push(contentData);
  };
  emit<ShareSheetExposureEvent>(tracker, std::move(recipe));
}

void ExposureEmits::emitContextualActionSheetExposureEvent(
    const LMTracker& tracker,
    Date startDate,
    const std::shared_ptr<const LMAssetPropertyProvider>& asset) {
  // The null test must come before the dereference. A null asset and an asset without content data
  // both end as an empty optional, so one check below covers both.
  std::optional<ContentData> contentData =
      asset ? makeContentDataFromAsset(tracker, *asset) : std::nullopt;
  if (!contentData) {
    return;
  }
  auto recipe = [startDate, contentData = std::move(contentData)](Emission& event) {
    event.startedAt(startDate);
    event.push(contentData);
    // Dereferencing is valid because the method has already returned if the optional was empty.
    event.push(clickOn(*contentData));
  };
  emit<ContextualActionSheetExposureEvent>(tracker, std::move(recipe));
}

void ExposureEmits::emitUnifiedMessageExposureEvent(
    const LMTracker& tracker,
    Date startDate,
    BridgedMessageType messageType,
    const std::optional<std::string>& messageIdentifier,
    bool hasActionable,
    const std::optional<std::vector<std::string>>& actionIdentifier,
    const std::string& placementName) {
  // The message record is built in the capture itself, so its strings and list are copied before
  // the method returns. hasActionable is passed on as given and not worked out from
  // actionIdentifier, so the caller has to keep the two in step.
  auto recipe = [startDate,
                 messageData = MessageData{.messageType = nativeValue(messageType),
                                           .messageIdentifier = messageIdentifier,
                                           .hasActionable = hasActionable,
                                           .actionIdentifier = actionIdentifier,
                                           .placementName = placementName}](Emission& event) {
    event.startedAt(startDate);
    event.push(messageData, noTraits);
  };
  emit<UnifiedMessageExposureEvent>(tracker, std::move(recipe));
}

}  // namespace lumetric
