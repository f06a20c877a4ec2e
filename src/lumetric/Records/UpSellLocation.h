#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Where an up-sell was shown.
enum class UpSellLocation { unknown, NA, eobReading, readingNow };

}  // namespace lumetric
