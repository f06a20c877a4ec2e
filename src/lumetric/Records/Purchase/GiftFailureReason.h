#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Why a gift was not sent. `falureCode2` is spelled as the collector expects it.
enum class GiftFailureReason { unknown, failureCode1, falureCode2 };

}  // namespace lumetric
