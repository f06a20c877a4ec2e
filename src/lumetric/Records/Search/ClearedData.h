#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Search/ClearType.h"

namespace lumetric {

/// Which list of the search history the user emptied.
struct ClearedData {
  ClearType clearType;
};

}  // namespace lumetric
