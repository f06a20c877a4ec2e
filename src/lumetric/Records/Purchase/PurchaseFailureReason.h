#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Whether a purchase broke off or was called off.
enum class PurchaseFailureReason { unknown, error, canceled };

}  // namespace lumetric
