#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <future>
#include <optional>

#include "lumetric/Bridge/BridgedContentData.h"
#include "lumetric/Bridge/BridgedUpSellData.h"
#include "lumetric/Bridge/PurchaseBridges.h"
#include "lumetric/EventReporter/EventReporterBase.h"
#include "lumetric/Platform/Base/Completion.h"

namespace lumetric {

/// The operations of `EventReporter` for purchases.
class PurchaseEmits : public virtual EventReporterBase {
 public:
  /// Reports that a purchase has begun. Give its outcome the same attempt identifier.
  void emitPurchaseAttemptEvent(const LMTracker& tracker,
                                const BridgedContentData& contentData,
                                const BridgedPurchaseData& purchaseData,
                                const std::optional<BridgedUpSellData>& upSellData);

  /// Reports that a purchase went through. The future is ready once the event has been submitted;
  /// there is no need to keep it.
  std::future<void> emitPurchaseSuccessEvent(const LMTracker& tracker,
                                             const BridgedContentData& contentData,
                                             const BridgedPurchaseData& purchaseData,
                                             const std::optional<BridgedUpSellData>& upSellData);

  /// The same, with a callback in place of the future.
  void emitPurchaseSuccessEventWithCompletion(const LMTracker& tracker,
                                              const BridgedContentData& contentData,
                                              const BridgedPurchaseData& purchaseData,
                                              const std::optional<BridgedUpSellData>& upSellData,
                                              Completion completion);

  /// Reports that a purchase failed or was called off. The future is ready once the event has been
  /// submitted; there is no need to keep it.
  std::future<void> emitPurchaseFailEvent(const LMTracker& tracker,
                                          const BridgedContentData& contentData,
                                          const BridgedPurchaseData& purchaseData,
                                          const std::optional<BridgedUpSellData>& upSellData,
                                          const BridgedPurchaseFailData& failData);

  /// The same, with a callback in place of the future.
  void emitPurchaseFailEventWithCompletion(const LMTracker& tracker,
                                           const BridgedContentData& contentData,
                                           const BridgedPurchaseData& purchaseData,
                                           const std::optional<BridgedUpSellData>& upSellData,
                                           const BridgedPurchaseFailData& failData,
                                           Completion completion);
};

}  // namespace lumetric
