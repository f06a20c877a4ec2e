#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The kind of a section of a page.
enum class SectionType { unknown, swoosh, brick, singleBookWidget, flowcase, goals, browse };

}  // namespace lumetric
