#pragma once

#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using LibraryEvents = TypeList<>;

}  // namespace lumetric
