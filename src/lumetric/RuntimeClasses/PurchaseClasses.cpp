/*
 * Registers the purchase and purchase failure records and the emits for an attempt, a success and
 * a failure of a purchase. All three emits take the content, the purchase and the up-sell.
 */
#include "lumetric/Bridge/PurchaseBridges.h"
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerPurchaseClasses(runtime::Registry& registry) {
  registry.add<BridgedPurchaseData>("LMPurchaseData")
      .memberwiseInitializer(
          "initWithPurchaseAttemptID:purchaseMethod:isPreorder:pricingParameters:");

  registry.add<BridgedPurchaseFailData>("LMPurchaseFailData")
      .memberwiseInitializer(
          "initWithPurchaseFailureReason:errorCode:errorDescription:errorDomain:");

  // Success and failure are bound to the `WithCompletion` members because their selectors end in
  // `completion:`; an attempt has none.
  registry.add<EventReporter>("LMEventReporter")
      .method("emitPurchaseAttemptEventWithTracker:contentData:purchaseData:upSellData:",
              &EventReporter::emitPurchaseAttemptEvent)
      .method("emitPurchaseSuccessEventWithTracker:contentData:purchaseData:upSellData:completion:",
              &EventReporter::emitPurchaseSuccessEventWithCompletion)
      .method(
          "emitPurchaseFailEventWithTracker:contentData:purchaseData:upSellData:failData:"
          "completion:",
          &EventReporter::emitPurchaseFailEventWithCompletion);
}

}  // namespace lumetric
