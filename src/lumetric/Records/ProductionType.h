#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// How a piece of content was produced.
enum class ProductionType { unknown, qvProduction, nonQVProduction };

}  // namespace lumetric
