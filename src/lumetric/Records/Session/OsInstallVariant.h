#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Whether the operating system is one of its maker's internal builds or a released one.
enum class OsInstallVariant { unknown, internal, external };

}  // namespace lumetric
