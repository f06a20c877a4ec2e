#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Whether the user has a feature switched on.
enum class FeatureEnabled { unknown, enabled, disabled };

}  // namespace lumetric
