/*
 * Carries a purchase failure's reason over the bridge; the error's code, description and domain
 * can each be absent, independently of the reason.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Bridge/Purchase/BridgedPurchaseFailureReason.h"
#include "lumetric/Platform/Base/Number.h"

namespace lumetric {

/// `LMPurchaseFailData`: the bridge of `PurchaseFailData`.
struct BridgedPurchaseFailData {
  BridgedPurchaseFailureReason purchaseFailureReason;
  std::optional<Number> errorCode{};
  std::optional<std::string> errorDescription{};
  std::optional<std::string> errorDomain{};
};

}  // namespace lumetric
