#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Search/SearchMethod.h"

namespace lumetric {

/// How a search came to be run.
struct SearchMethodData {
  SearchMethod searchMethod;
};

}  // namespace lumetric
