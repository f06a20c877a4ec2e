#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// How the alternative that a series page offers stands to that series.
enum class AltType { nextInSeries, moreInSeries, unknown };

}  // namespace lumetric
