#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// A query, and the search session that it belongs to.
struct SearchData {
  std::string searchString;
  std::string searchSessionID;
};

}  // namespace lumetric
