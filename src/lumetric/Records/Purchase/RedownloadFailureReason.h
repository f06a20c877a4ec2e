#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Why a title could not be fetched again. `falureCode2` is spelled as the collector expects it.
enum class RedownloadFailureReason { unknown, failureCode1, falureCode2 };

}  // namespace lumetric
