#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>

#include "lumetric/Records/Purchase/PurchaseFailureReason.h"

namespace lumetric {

/// Why a purchase did not go through, with the error behind it if there was one.
struct PurchaseFailData {
  PurchaseFailureReason purchaseFailureReason;
  std::optional<std::int32_t> errorCode{};
  std::optional<std::string> errorDescription{};
  std::optional<std::string> errorDomain{};
};

}  // namespace lumetric
