#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Whether a focus mode was on.
enum class DoNotDisturbStatus { unknown, on, off };

}  // namespace lumetric
