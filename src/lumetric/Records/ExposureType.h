#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// How an alternative content type was offered.
enum class ExposureType { unknown, purchase, viewContentDetails };

}  // namespace lumetric
