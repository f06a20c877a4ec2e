#pragma once

#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using PurchaseEvents = TypeList<>;

}  // namespace lumetric
