#pragma once

#include "lumetric/Platform/Base/Config.h"

namespace lumetric::tallykit {

/// How batches are encoded. There is one way.
enum class ContentType { json = 0 };

}  // namespace lumetric::tallykit
