#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// What a purchase is paid with.
enum class PurchaseMethod { unknown, creditCard, redemptionCode };

}  // namespace lumetric
