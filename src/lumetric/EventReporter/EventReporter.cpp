#include "lumetric/EventReporter/EventReporter.h"

#include "lumetric/EventReporter/Emission.h"
#include "lumetric/Events/Library/HideBookEvent.h"
#include "lumetric/Events/Library/InitialAppStateQueryEvent.h"
#include "lumetric/Events/Session/AccountEvent.h"
#include "lumetric/Platform/Base/Immortal.h"

namespace lumetric {

EventReporter& EventReporter::shared() {
  static Immortal<EventReporter> reporter;
  return *reporter;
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
