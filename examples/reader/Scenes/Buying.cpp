#include "Scenes/Scenes.h"
#include <lumetric/EventReporter/EventReporter.h>
#include <lumetric/Events/Store/ContentDetailsViewEvent.h>

namespace reader::scenes {

using namespace lumetric;

void viewAndBuyABook(const LMTracker& application) {
  const auto tracker = application.chain("ProductPage");
  const BridgedContentData book = title(*tracker, bookID);

  // These stand on the tracker, so each event of this page takes those that it has a place for.
  LinkData link{};
  link.previousSectionID = "top-results";
  link.linkActionType = LinkActionType::click;
  tracker->push(link);
  tracker->push(book.nativeValue());
  tracker->push(ContentStoreData{.currency = "EUR",
                                 .version = "1.2",
                                 .pricePoint = "9.99",
                                 .rating = "4.5",
                                 .ratingsCount = 87});

  // The page's own event lasts from its opening to its closing.
  tracker->time<ContentDetailsViewEvent>();

  const BridgedPurchaseData purchase{.purchaseAttemptID = "attempt-1",
                                     .purchaseMethod = BridgedPurchaseMethod::creditCard,
                                     .isPreorder = false,
                                     .pricingParameters = "standard"};
  EventReporter::shared().emitPurchaseAttemptEvent(*tracker, book, purchase, std::nullopt);
  EventReporter::shared().emitPurchaseSuccessEvent(*tracker, book, purchase, std::nullopt);

  tracker->submit<ContentDetailsViewEvent>();
}

}  // namespace reader::scenes
