#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Which titles of a series are listed.
enum class FilterType { allInSeries, purchased, unread, unknown };

}  // namespace lumetric
