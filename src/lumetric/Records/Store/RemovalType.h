#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The action by which titles left the want list.
enum class RemovalType { unknown, removeFromWantList, removeDownload };

}  // namespace lumetric
