#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// One piece of content among those that were dragged together.
struct DragDropItemData {
  std::string contentPrivateID;  ///< A pseudonym of the content; may be empty.
  std::string contentUserID;     ///< A second pseudonym, from another seed; may be empty.
  std::string contentID;
};

}  // namespace lumetric
