#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Whether one alternative was offered, or several.
enum class ExposureTypeView { unknown, single, many };

}  // namespace lumetric
