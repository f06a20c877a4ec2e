#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Where an annotation view was opened from: the table of contents, or the page being read.
enum class ViewLocation { unknown, fromTOC, fromReading };

}  // namespace lumetric
