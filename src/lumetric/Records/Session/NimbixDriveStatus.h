#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Whether the user lets the application keep its files in Nimbix Drive.
enum class NimbixDriveStatus { unknown, on, off };

}  // namespace lumetric
