#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/Bridge/BridgedMessageType.h"
#include "lumetric/Bridge/Library/BridgedCollectionSummaryData.h"
#include "lumetric/Bridge/Library/BridgedDisplayType.h"
#include "lumetric/Bridge/Library/BridgedLibraryItemTypeData.h"
#include "lumetric/Bridge/Library/BridgedSortType.h"
#include "lumetric/EventReporter/EventReporterBase.h"
#include "lumetric/Platform/Base/Date.h"
#include "lumetric/Records/OdpSuggestionType.h"

namespace lumetric {

/// The operations of `EventReporter` for what the user was shown.
class ExposureEmits : public virtual EventReporterBase {
 public:
  /// Reports a visit to the library screen that began at `startDate` and ends now.
  void emitLibraryViewEvent(const LMTracker& tracker,
                            Date startDate,
                            std::vector<BridgedLibraryItemTypeData> librarySummary,
                            BridgedDisplayType displayType,
                            BridgedSortType sortType);

  /// Reports a visit to the list of all collections. Their member counts are sent coarsened.
  void emitBrowseCollectionScreenViewEvent(const LMTracker& tracker,
                                           Date startDate,
                                           const BridgedCollectionSummaryData& summaryData);

  /// Reports a visit to one collection. `itemCount`, an integer of any type, is sent coarsened.
  void emitCollectionScreenViewEvent(const LMTracker& tracker,
                                     Date startDate,
                                     const std::string& collectionID,
                                     Number itemCount);

  /// Reports a visit to the get-started screen that began at `startDate` and ends now.
  void emitGetStartedViewEvent(const LMTracker& tracker, Date startDate);

  /// Reports that the store listed every title of a series or collection. The count is coarsened.
  void emitAllInSeriesViewEvent(const LMTracker& tracker,
                                const std::string& collectionID,
                                std::int64_t collectionItemCount);

  /// Reports that the user dismissed the card that suggested this content.
  void emitRemoveSuggestionCardEvent(const LMTracker& tracker,
                                     OdpSuggestionType suggestionType,
                                     const std::string& contentID,
                                     ContentAcquisitionType contentAcquisitionType,
                                     ContentType contentType,
                                     std::optional<std::int32_t> supplementalContentCount,
                                     std::optional<SeriesType> seriesType,
                                     ProductionType productionType);

  /// Reports a stay on a tab that began at `startDate` and ends now. The tracker must already hold
  /// the tab's `TabData`.
  void emitTabViewEvent(const LMTracker& tracker, Date startDate);

  // Sheets and messages. Each came on screen at `startDate` and leaves it now.

  void emitShareSheetExposureEvent(const LMTracker& tracker,
                                   Date startDate,
                                   const LMAssetPropertyProvider& asset);

  /// The event's link names the asset as what was clicked. If it is null, nothing is sent.
  void emitContextualActionSheetExposureEvent(
      const LMTracker& tracker,
      Date startDate,
      const std::shared_ptr<const LMAssetPropertyProvider>& asset);

  /// The event names a piece of content only if the tracker has a standing `ContentData`.
  void emitUnifiedMessageExposureEvent(
      const LMTracker& tracker,
      Date startDate,
      BridgedMessageType messageType,
      const std::optional<std::string>& messageIdentifier,
      bool hasActionable,
      const std::optional<std::vector<std::string>>& actionIdentifier,
      const std::string& placementName);
};

}  // namespace lumetric
