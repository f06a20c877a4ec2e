#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The animation between two pages.
enum class PageTurnType { slide, curl, none };

}  // namespace lumetric
