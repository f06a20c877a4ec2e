#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Where supplemental content was opened from: the action menu, or the table of contents.
enum class ViewSource { unknown, actionMenu, toc };

}  // namespace lumetric
