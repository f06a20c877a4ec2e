#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The gesture with which the listener skipped.
enum class SkipActionType { unknown, buttonTap, scrubbing, coverDrag };

}  // namespace lumetric
