#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Where the user stands in a series.
enum class SeriesUserStatus { new_, completed, inProgress, unknown };

}  // namespace lumetric
