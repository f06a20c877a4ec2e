#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The form of an up-sell.
enum class UpSellVariant { unknown, endOfContent, endOfBook };

}  // namespace lumetric
