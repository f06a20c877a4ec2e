#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Bridge/Purchase/BridgedPurchaseMethod.h"

namespace lumetric {

/// `LMPurchaseData`: the bridge of `PurchaseData`, which always gets a method from it.
struct BridgedPurchaseData {
  std::string purchaseAttemptID;
  BridgedPurchaseMethod purchaseMethod;
  bool isPreorder;
  std::string pricingParameters;
};

}  // namespace lumetric
