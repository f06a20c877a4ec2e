#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The deployment that serves the store's content. It is there for hosts; no record carries it.
enum class ContentEnvironment { unknown, qa, staging, prod };

}  // namespace lumetric
