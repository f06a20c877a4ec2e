#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Whether the launch started the process (cold) or found it running (warm).
enum class LaunchType { unknown, cold, warm };

}  // namespace lumetric
