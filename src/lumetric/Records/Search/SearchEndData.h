#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Search/SearchEndMethod.h"

namespace lumetric {

/// How a search came to an end.
struct SearchEndData {
  SearchEndMethod searchEndMethod;
};

}  // namespace lumetric
