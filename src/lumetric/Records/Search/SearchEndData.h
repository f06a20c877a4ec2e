#pragma once

#include "lumetric/Records/Search/SearchEndMethod.h"

namespace lumetric {

/// How a search came to an end.
struct SearchEndData {
  SearchEndMethod searchEndMethod;
};

}  // namespace lumetric
