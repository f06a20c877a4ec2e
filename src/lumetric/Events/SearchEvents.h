#pragma once

#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using SearchEvents = TypeList<>;

}  // namespace lumetric
