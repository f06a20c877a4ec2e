#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// How the user came to own a piece of content.
enum class ContentAcquisitionType { unknown, storeBought, nonStoreBought };

}  // namespace lumetric
