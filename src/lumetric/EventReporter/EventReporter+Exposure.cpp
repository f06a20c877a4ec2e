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
  BridgedLibraryData library{std::move(librarySummary)};
  emit<LibraryViewEvent>(tracker, [=, library = std::move(library)](Emission& event) {
    event.startedAt(startDate);
    event.push(library);
    event.push(LibraryDisplayData{nativeValue(displayType)});
    event.push(LibrarySortData{nativeValue(sortType)});
  });
}

void ExposureEmits::emitBrowseCollectionScreenViewEvent(
    const LMTracker& tracker, Date startDate, const BridgedCollectionSummaryData& summaryData) {
  emit<BrowseCollectionScreenViewEvent>(tracker, [=](Emission& event) {
    event.startedAt(startDate);
    event.push(summaryData);
  });
}

void ExposureEmits::emitCollectionScreenViewEvent(const LMTracker& tracker,
                                                  Date startDate,
                                                  const std::string& collectionID,
                                                  Number itemCount) {
  emit<CollectionScreenViewEvent>(tracker, [=](Emission& event) {
    event.startedAt(startDate);
    event.push(SingleCollectionData::data(itemCount.integerValue(), collectionID));
  });
}

void ExposureEmits::emitGetStartedViewEvent(const LMTracker& tracker, Date startDate) {
  emitTimedEventWithoutData<GetStartedViewEvent>(tracker, startDate);
}

void ExposureEmits::emitAllInSeriesViewEvent(const LMTracker& tracker,
                                             const std::string& collectionID,
                                             std::int64_t collectionItemCount) {
  emit<AllInSeriesViewEvent>(tracker, [=](Emission& event) {
    event.push(SingleCollectionData::data(collectionItemCount, collectionID));
  });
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
  const auto content = makeContentDataLater(tracker,
                                            {.contentID = contentID,
                                             .contentType = contentType,
                                             .contentAcquisitionType = contentAcquisitionType,
                                             .supplementalContentCount = supplementalContentCount,
                                             .seriesType = seriesType,
                                             .productionType = productionType});
  emit<RemoveSuggestionCardEvent>(tracker, [=](Emission& event) {
    event.push(content(), noTraits);
    event.push(SuggestionData{suggestionType}, noTraits);
  });
}

void ExposureEmits::emitTabViewEvent(const LMTracker& tracker, Date startDate) {
  emitTimedEventWithoutData<TabViewEvent>(tracker, startDate);
}

void ExposureEmits::emitShareSheetExposureEvent(const LMTracker& tracker,
                                                Date startDate,
                                                const LMAssetPropertyProvider& asset) {
  const std::optional<ContentData> contentData = makeContentDataFromAsset(tracker, asset);
  if (!contentData) {
    return;
  }
  emit<ShareSheetExposureEvent>(tracker, [=](Emission& event) {
    event.startedAt(startDate);
    event.push(contentData);
  });
}

void ExposureEmits::emitContextualActionSheetExposureEvent(
    const LMTracker& tracker,
    Date startDate,
    const std::shared_ptr<const LMAssetPropertyProvider>& asset) {
  const std::optional<ContentData> contentData =
      asset ? makeContentDataFromAsset(tracker, *asset) : std::nullopt;
  if (!contentData) {
    return;
  }
  emit<ContextualActionSheetExposureEvent>(tracker, [=](Emission& event) {
    event.startedAt(startDate);
    event.push(contentData);
    event.push(clickOn(*contentData));
  });
}

void ExposureEmits::emitUnifiedMessageExposureEvent(
    const LMTracker& tracker,
    Date startDate,
    BridgedMessageType messageType,
    const std::optional<std::string>& messageIdentifier,
    bool hasActionable,
    const std::optional<std::vector<std::string>>& actionIdentifier,
    const std::string& placementName) {
  emit<UnifiedMessageExposureEvent>(tracker, [=](Emission& event) {
    event.startedAt(startDate);
    event.push(MessageData{.messageType = nativeValue(messageType),
                           .messageIdentifier = messageIdentifier,
                           .hasActionable = hasActionable,
                           .actionIdentifier = actionIdentifier,
                           .placementName = placementName},
               noTraits);
  });
}

}  // namespace lumetric
