#pragma once

#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using EngagementEvents = TypeList<>;

}  // namespace lumetric
