#pragma once

#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using SessionEvents = TypeList<>;

}  // namespace lumetric
