#include "lumetric/EventReporter/EventReporter.h"

#include "lumetric/Bridge/Conversion.h"
#include "lumetric/EventReporter/Emission.h"
#include "lumetric/Events/Library/HideBookEvent.h"
#include "lumetric/Events/Library/InitialAppStateQueryEvent.h"
#include "lumetric/Events/Session/AccountEvent.h"
#include "lumetric/Events/Store/PageViewEvent.h"
#include "lumetric/Events/Store/RatingEvent.h"
#include "lumetric/Platform/Base/Immortal.h"

namespace lumetric {

EventReporter& EventReporter::shared() {
  // Owned by a shared_ptr, so that its content records are made off the caller's thread.
  static Immortal<std::shared_ptr<EventReporter>> reporter(std::make_shared<EventReporter>());
  return **reporter;
}

void EventReporter::emitPageViewEvent(const LMTracker& tracker, const PageData& pageData) {
  emit<PageViewEvent>(tracker, [=](Emission& event) { event.push(pageData); });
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
  const auto content = makeContentDataLater(
      *resolved,
      {.contentID = contentID,
       .contentType = nativeValue(contentType),
       .contentAcquisitionType = nativeValue(contentAcquisitionType),
       .supplementalContentCount = toNative<std::optional<std::int32_t>>(supplementalContentCount),
       .productionType = nativeValue(productionType)},
      SeriesTypeSource::library);
  emit<RatingEvent>(*resolved, [=](Emission& event) {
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
  emit<InitialAppStateQueryEvent>(tracker, [=](Emission& event) {
    event.startedAt(startDate);
    event.push(libraryData);
    event.push(collectionSummaryData);
    event.push(readingNowData);
  });
}

void EventReporter::emitHideBookEvent(const LMTracker& tracker,
                                      const BridgedContentData& contentData) {
  emit<HideBookEvent>(tracker, [=](Emission& event) { event.push(contentData); });
}

}  // namespace lumetric
