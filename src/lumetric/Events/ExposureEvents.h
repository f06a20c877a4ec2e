#pragma once

#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using ExposureEvents = TypeList<>;

}  // namespace lumetric
