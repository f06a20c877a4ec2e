#include "lumetric/EventReporter/EventReporter.h"

#include "lumetric/Bridge/Conversion.h"
#include "lumetric/EventReporter/Internal/Emission.h"
#include "lumetric/Events/Audio/PlayAttemptEvent.h"
#include "lumetric/Events/Audio/PlayEvent.h"
#include "lumetric/Events/Engagement/DragDropEvent.h"
#include "lumetric/Events/Engagement/ShareEvent.h"
#include "lumetric/Events/Engagement/WidgetEngagementEvent.h"
#include "lumetric/Events/Library/HideBookEvent.h"
#include "lumetric/Events/Library/InitialAppStateQueryEvent.h"
#include "lumetric/Events/Reader/InBookSearchEvent.h"
#include "lumetric/Events/Session/AccountEvent.h"
#include "lumetric/Events/Store/PageViewEvent.h"
#include "lumetric/Events/Store/RatingEvent.h"
#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {
namespace {

bool isInBackgroundScene(const ui::ViewController& viewController) {
  const auto view = shielded("a view controller", [&] { return viewController.viewIfLoaded(); });
  const auto window = view ? view->window.lock() : nullptr;
  const auto scene = window ? window->windowScene : nullptr;
  return scene && scene->activationState == ui::WindowScene::ActivationState::background;
}

/// The recipe of a play and of an attempt at one, which has no start time.
template <tallykit::EventType Event>
void emitPlayback(const LMTracker& tracker,
                  const ui::ViewController& viewController,
                  std::optional<Date> startTime,
                  const BridgedContentData& contentData,
                  const BridgedListeningSessionData& listeningSessionData,
                  const BridgedBitRateData& bitRateData,
                  const BridgedErrorData& errorData,
                  const BridgedDoNotDisturbData& dndData) {
  // Read before the transaction, since the host's windows may not be touched on the access queue.
  const ListeningActionSourceData source{
      .listeningActionSourceType = isInBackgroundScene(viewController)
                                       ? ListeningActionSourceType::whileAppBackgrounded
                                       : ListeningActionSourceType::inApp,
      .listeningRoutedTo = ListeningRoutedTo::device};

  auto recipe = [startTime,
                 source,
                 contentData = contentData,
                 listeningSessionData = listeningSessionData,
                 bitRateData = bitRateData,
                 errorData = errorData,
                 dndData = dndData](Emission& event) {
    if (startTime) {
      event.startedAt(*startTime);
    }
    event.push(source);
    event.push(contentData);
    event.push(listeningSessionData);
    event.push(convertFields<BitRateData>(bitRateData));
    event.push(convertFields<ErrorData>(errorData));
    event.push(convertFields<DoNotDisturbData>(dndData));
  };
  emit<Event>(tracker, std::move(recipe));
}

}  // namespace

EventReporter& EventReporter::shared() {
  // Owned by a shared_ptr, so that its content records are made off the caller's thread.
  static Immortal<std::shared_ptr<EventReporter>> reporter(std::make_shared<EventReporter>());
  return **reporter;
}

void EventReporter::emitPageViewEvent(const LMTracker& tracker, const PageData& pageData) {
  emit<PageViewEvent>(tracker, [pageData = pageData](Emission& event) { event.push(pageData); });
}

void EventReporter::emitRatingEvent(const std::shared_ptr<LMTracker>& tracker,
                                    Number rating,
                                    const std::string& contentID,
                                    BridgedContentAcquisitionType contentAcquisitionType,
                                    BridgedContentType contentType,
                                    std::optional<Number> supplementalContentCount,
                                    BridgedProductionType productionType) {
  const auto resolved = orFallback(tracker);
  if (!resolved) {
    return;
  }
  auto content = makeContentDataLater(
      *resolved,
      {.contentID = contentID,
       .contentType = nativeValue(contentType),
       .contentAcquisitionType = nativeValue(contentAcquisitionType),
       .supplementalContentCount = toNative<std::optional<std::int32_t>>(supplementalContentCount),
       .productionType = nativeValue(productionType)},
      SeriesTypeSource::library);
  emit<RatingEvent>(*resolved, [rating, content = std::move(content)](Emission& event) {
    event.push(content());
    event.push(RatingData{ratingFromFraction(rating.floatValue())});
  });
}

void EventReporter::emitAccountDidChangeEvent(const LMTracker& tracker,
                                              leaftools::LTAccountsType type,
                                              leaftools::LTAccountsDidChangeReason reason) {
  using Reason = leaftools::LTAccountsDidChangeReason;

  AccountType accountType = AccountType::unknown;
  if (type == leaftools::LTAccountsType::vendora) {
    accountType = AccountType::vendora;
  } else if (type == leaftools::LTAccountsType::nimbix) {
    accountType = AccountType::nimbix;
  }
  const auto report = [&](AccountUserAction action) {
    emit<AccountEvent>(tracker, [=](Emission& event) {
      event.push(AccountData{action, accountType});
    });
  };

  if (reason == Reason::signedOut || reason == Reason::switched) {
    report(AccountUserAction::logOut);
  }
  if (reason == Reason::signedIn || reason == Reason::switched) {
    report(AccountUserAction::logIn);
  }
}

void EventReporter::emitInitialAppStateQueryEvent(
    const LMTracker& tracker,
    Date startDate,
    const BridgedLibraryData& libraryData,
    const BridgedCollectionSummaryData& collectionSummaryData,
    const BridgedReadingNowData& readingNowData) {
  auto recipe = [startDate,
                 libraryData = libraryData,
                 collectionSummaryData = collectionSummaryData,
                 readingNowData = readingNowData](Emission& event) {
    event.startedAt(startDate);
    event.push(libraryData);
    event.push(collectionSummaryData);
    event.push(readingNowData);
  };
  emit<InitialAppStateQueryEvent>(tracker, std::move(recipe));
}

void EventReporter::emitHideBookEvent(const LMTracker& tracker,
                                      const BridgedContentData& contentData) {
  emit<HideBookEvent>(tracker,
                      [contentData = contentData](Emission& event) { event.push(contentData); });
}

void EventReporter::emitDragDropEvent(const std::vector<std::string>& contentIDs) {
  const auto tracker = fallbackTracker();
  if (!tracker || contentIDs.empty()) {
    return;
  }
  emit<DragDropEvent>(*tracker,
                      [items = withPseudonymsLater<DragDropItemData>(*tracker, contentIDs)](
                          Emission& event) { event.push(DragDropData{items()}); });
}

void EventReporter::emitShareEvent(const std::shared_ptr<LMTracker>& tracker,
                                   const LMAssetPropertyProvider& asset) {
  const auto parent = orFallback(tracker);
  if (!parent) {
    return;
  }
  const auto child = parent->chain("ContentShare");
  if (auto contentData = makeContentDataFromAsset(*child, asset)) {
    emit<ShareEvent>(*child, [contentData = std::move(contentData)](Emission& event) {
      event.push(contentData);
    });
  }
}

void EventReporter::emitWidgetEngagementEvent(const LMTracker& tracker,
                                              const BridgedWidgetData& widgetData) {
  emit<WidgetEngagementEvent>(tracker, [widgetData = widgetData](Emission& event) {
    event.push(convertFields<WidgetData>(widgetData));
  });
}

void EventReporter::emitInBookSearchEvent(const LMTracker& tracker,
                                          const BridgedReadingSessionData& readingSessionData,
                                          const BridgedContentData& contentData) {
  EventReporter::emitInBookSearchEvent(
      tracker, readingSessionData.nativeValue(), contentData.nativeValue());
}

void EventReporter::emitInBookSearchEvent(const LMTracker& tracker,
                                          const ReadingSessionData& readingSessionData,
                                          const ContentData& contentData) {
  auto recipe = [readingSessionData = readingSessionData,
                 contentData = contentData](Emission& event) {
    event.push(readingSessionData);
    event.push(contentData);
  };
  emit<InBookSearchEvent>(tracker, std::move(recipe));
}

void EventReporter::emitPlayAttemptEvent(const LMTracker& tracker,
                                         const ui::ViewController& viewController,
                                         const BridgedContentData& contentData,
                                         const BridgedListeningSessionData& listeningSessionData,
                                         const BridgedBitRateData& bitRateData,
                                         const BridgedErrorData& errorData,
                                         const BridgedDoNotDisturbData& dndData) {
  emitPlayback<PlayAttemptEvent>(tracker,
                                 viewController,
                                 /*startTime=*/std::nullopt,
                                 contentData,
                                 listeningSessionData,
                                 bitRateData,
                                 errorData,
                                 dndData);
}

void EventReporter::emitPlayEvent(const LMTracker& tracker,
                                  const ui::ViewController& viewController,
                                  Date startTime,
                                  const BridgedContentData& contentData,
                                  const BridgedListeningSessionData& listeningSessionData,
                                  const BridgedBitRateData& bitRateData,
                                  const BridgedErrorData& errorData,
                                  const BridgedDoNotDisturbData& dndData) {
  emitPlayback<PlayEvent>(tracker,
                          viewController,
                          startTime,
                          contentData,
                          listeningSessionData,
                          bitRateData,
                          errorData,
                          dndData);
}

}  // namespace lumetric
