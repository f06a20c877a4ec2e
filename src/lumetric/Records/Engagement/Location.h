#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// A screen on which notifications can be turned on or off.
enum class Location { unknown, deviceSettings, welcome, appAccountSettings };

}  // namespace lumetric
