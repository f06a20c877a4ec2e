#pragma once

#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using StoreEvents = TypeList<>;

}  // namespace lumetric
