#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// How a link was activated.
enum class LinkActionType { unknown, titleClick, click, swipe, altContentTypeCellTap, follow };

}  // namespace lumetric
