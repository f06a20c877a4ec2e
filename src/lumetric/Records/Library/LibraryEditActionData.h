#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// One of the titles selected for an edit. A pseudonym that is not known is empty.
struct LibraryEditActionData {
  std::string contentPrivateID;
  std::string contentUserID;
  std::string contentID;
};

}  // namespace lumetric
