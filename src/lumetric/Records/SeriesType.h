#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Whether content belongs to a series, and whether that has an order.
enum class SeriesType { nonSeries, ordered, unOrdered, unknown };

}  // namespace lumetric
