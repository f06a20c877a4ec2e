#pragma once

#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using AudioEvents = TypeList<>;

}  // namespace lumetric
