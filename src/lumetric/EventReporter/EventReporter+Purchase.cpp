/*
 * Reports the stages of a purchase: attempt, success and failure. All three build their recipe
 * with the same helper, so they push the same records in the same order, and a failure adds one
 * more. Success and failure come in two forms, where the one returning a future wraps the one
 * taking a completion. The attempt has no completion.
 */
#include "lumetric/Bridge/Conversion.h"
#include "lumetric/EventReporter/EventReporter+Purchase.h"
#include "lumetric/EventReporter/Internal/Emission.h"
#include "lumetric/Events/PurchaseEvents.h"

namespace lumetric {
namespace {

/// The records of a purchase at any stage. Only a failure has `failData`.
auto purchase(const BridgedContentData& contentData,
              const BridgedPurchaseData& purchaseData,
              const std::optional<BridgedUpSellData>& upSellData,
              const std::optional<BridgedPurchaseFailData>& failData = std::nullopt) {
  // The returned lambda outlives this call, so it must own copies of the arguments rather than
  // refer to them. The bridged purchase and failure records are converted when it runs.
  return [contentData = contentData,
          purchaseData = purchaseData,
          upSellData = upSellData,
          failData = failData](Emission& event) {
    event.push(contentData);
    event.push(convertFields<PurchaseData>(purchaseData));
    // The failure record has to be unwrapped before its fields can be converted, hence the check.
    // upSellData needs no conversion here and is pushed as an optional.
    if (failData) {
      event.push(convertFields<PurchaseFailData>(*failData));
    }
    event.push(upSellData);
  };
}

}  // namespace

void PurchaseEmits::emitPurchaseAttemptEvent(const LMTracker& tracker,
                                             const BridgedContentData& contentData,
                                             const BridgedPurchaseData& purchaseData,
                                             const std::optional<BridgedUpSellData>& upSellData) {
  emit<PurchaseAttemptEvent>(tracker, purchase(contentData, purchaseData, upSellData));
}

std::future<void> PurchaseEmits::emitPurchaseSuccessEvent(
    const LMTracker& tracker,
    const BridgedContentData& contentData,
    const BridgedPurchaseData& purchaseData,
    const std::optional<BridgedUpSellData>& upSellData) {
  // The lambda borrows this method's arguments by reference, so it has to run before the method
  // returns. It merely forwards them with the completion that settles the future.
  return futureOf([&](Completion completion) {
    emitPurchaseSuccessEventWithCompletion(
        tracker, contentData, purchaseData, upSellData, std::move(completion));
  });
}

void PurchaseEmits::emitPurchaseSuccessEventWithCompletion(
    const LMTracker& tracker,
    const BridgedContentData& contentData,
    const BridgedPurchaseData& purchaseData,
    const std::optional<BridgedUpSellData>& upSellData,
    Completion completion) {
  // The completion comes last in this method's parameters but goes before the recipe in emit.
  emit<PurchaseSuccessEvent>(
      tracker, std::move(completion), purchase(contentData, purchaseData, upSellData));
}

std::future<void> PurchaseEmits::emitPurchaseFailEvent(
    const LMTracker& tracker,
    const BridgedContentData& contentData,
    const BridgedPurchaseData& purchaseData,
    const std::optional<BridgedUpSellData>& upSellData,
    const BridgedPurchaseFailData& failData) {
  // As with success, the arguments are borrowed by reference and must be used before this method
  // returns.
  return futureOf([&](Completion completion) {
    emitPurchaseFailEventWithCompletion(
        tracker, contentData, purchaseData, upSellData, failData, std::move(completion));
  });
}

void PurchaseEmits::emitPurchaseFailEventWithCompletion(
    const LMTracker& tracker,
    const BridgedContentData& contentData,
    const BridgedPurchaseData& purchaseData,
    const std::optional<BridgedUpSellData>& upSellData,
    const BridgedPurchaseFailData& failData,
    Completion completion) {
  // Passing failData as the fourth argument is what adds the failure record; the other stages
  // leave it at its nullopt default.
  emit<PurchaseFailEvent>(
      tracker, std::move(completion), purchase(contentData, purchaseData, upSellData, failData));
}

}  // namespace lumetric
