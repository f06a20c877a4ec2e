#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>
#include <string>
#include <vector>

#include "lumetric/Bridge/AudioBridges.h"
#include "lumetric/Bridge/BridgedContentData.h"
#include "lumetric/Bridge/BridgedWidgetData.h"
#include "lumetric/Bridge/Library/BridgedCollectionSummaryData.h"
#include "lumetric/Bridge/Library/BridgedLibraryData.h"
#include "lumetric/Bridge/Library/BridgedReadingNowData.h"
#include "lumetric/EventReporter/EventReporter+ASC.h"
#include "lumetric/EventReporter/EventReporter+Collections.h"
#include "lumetric/EventReporter/EventReporter+Engage.h"
#include "lumetric/EventReporter/EventReporter+Exposure.h"
#include "lumetric/EventReporter/EventReporter+Goals.h"
#include "lumetric/EventReporter/EventReporter+Purchase.h"
#include "lumetric/EventReporter/EventReporter+RAC.h"
#include "lumetric/EventReporter/EventReporter+Read.h"
#include "lumetric/Platform/Services/Leaftools/LTAccounts.h"
#include "lumetric/Platform/UI/Window.h"
#include "lumetric/Records/PageData.h"

namespace lumetric {

/// `LMEventReporter`: reports an event in one call. The operations that a subclass may override are
/// declared here; the others are in the base classes, by topic.
///
/// Any thread may call an emit operation. It hands its values over and returns, without disk or
/// network I/O; the records that it pushes belong to its one event, and the event takes any others
/// from the tracker.
///
/// A tracker passed by reference is required. One passed by pointer may be null, and then the
/// tracker of the visible screen serves (see `LMAnalyticsTracking`), so make that call on the main
/// thread. If there is none, nothing is sent.
class EventReporter : public CollectionsEmits,
                      public EngageEmits,
                      public ExposureEmits,
                      public GoalsEmits,
                      public IssueReportEmits,
                      public PurchaseEmits,
                      public ReadEmits,
                      public SupplementalContentEmits {
 public:
  /// The process's reporter. It is never destroyed.
  static EventReporter& shared();

  /// Reports a sign-in or a sign-out; a switch of accounts as both, the sign-out first. Any other
  /// reason sends nothing.
  virtual void emitAccountDidChangeEvent(const LMTracker& tracker,
                                         leaftools::LTAccountsType type,
                                         leaftools::LTAccountsDidChangeReason reason);

  /// Reports what the library held at launch, as found by a query that began at `startDate`.
  virtual void emitInitialAppStateQueryEvent(
      const LMTracker& tracker,
      Date startDate,
      const BridgedLibraryData& libraryData,
      const BridgedCollectionSummaryData& collectionSummaryData,
      const BridgedReadingNowData& readingNowData);

  /// Reports that the user hid a title from their library.
  virtual void emitHideBookEvent(const LMTracker& tracker, const BridgedContentData& contentData);

  /// Reports that a page was shown. Its link, content, up-sell and series come from the tracker.
  virtual void emitPageViewEvent(const LMTracker& tracker, const PageData& pageData);

  /// Reports the stars that the user gave a title. `rating` is 0.2 for one star and 1 for five; a
  /// value that is no whole number of stars is sent as `unknown`.
  virtual void emitRatingEvent(const std::shared_ptr<LMTracker>& tracker,
                               Number rating,
                               const std::string& contentID,
                               BridgedContentAcquisitionType contentAcquisitionType,
                               BridgedContentType contentType,
                               std::optional<Number> supplementalContentCount,
                               BridgedProductionType productionType);

  /// Reports that this content was dropped; an empty list is not reported. It always uses the
  /// tracker of the visible screen, so call it on the main thread.
  virtual void emitDragDropEvent(const std::vector<std::string>& contentIDs);

  /// Reports that `asset` was shared, on a new child of the tracker named "ContentShare". An asset
  /// without an identifier is not reported.
  virtual void emitShareEvent(const std::shared_ptr<LMTracker>& tracker,
                              const LMAssetPropertyProvider& asset);

  /// Reports that the user acted on a widget. Push the content that it showed beforehand, if any.
  virtual void emitWidgetEngagementEvent(const LMTracker& tracker,
                                         const BridgedWidgetData& widgetData);

  /// Reports a search in the open book. The event takes any `SearchData` from the tracker.
  virtual void emitInBookSearchEvent(const LMTracker& tracker,
                                     const BridgedReadingSessionData& readingSessionData,
                                     const BridgedContentData& contentData);
  virtual void emitInBookSearchEvent(const LMTracker& tracker,
                                     const ReadingSessionData& readingSessionData,
                                     const ContentData& contentData);

  /// Reports an attempt to start playback from `viewController`, whose scene tells whether the app
  /// is in the background. The scene is read during the call, so make it on the main thread.
  virtual void emitPlayAttemptEvent(const LMTracker& tracker,
                                    const ui::ViewController& viewController,
                                    const BridgedContentData& contentData,
                                    const BridgedListeningSessionData& listeningSessionData,
                                    const BridgedBitRateData& bitRateData,
                                    const BridgedErrorData& errorData,
                                    const BridgedDoNotDisturbData& dndData);

  /// Reports playback that began at `startTime`. Like the attempt, it belongs on the main thread.
  virtual void emitPlayEvent(const LMTracker& tracker,
                             const ui::ViewController& viewController,
                             Date startTime,
                             const BridgedContentData& contentData,
                             const BridgedListeningSessionData& listeningSessionData,
                             const BridgedBitRateData& bitRateData,
                             const BridgedErrorData& errorData,
                             const BridgedDoNotDisturbData& dndData);

 private:
  EventReporter& reporter() final { return *this; }
};

}  // namespace lumetric
