#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// How the device was held.
enum class DeviceOrientation { unknown, portrait, landscape };

}  // namespace lumetric
