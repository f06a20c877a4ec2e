#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Records/Purchase/PurchaseMethod.h"

namespace lumetric {

/// One try at buying a title, and its terms.
struct PurchaseData {
  std::string purchaseAttemptID;  ///< Ties an attempt to its success or failure.
  std::optional<PurchaseMethod> purchaseMethod{};
  bool isPreorder;
  std::string pricingParameters;
};

}  // namespace lumetric
