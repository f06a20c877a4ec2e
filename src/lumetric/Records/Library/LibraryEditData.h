#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Records/Library/EditActionResult.h"
#include "lumetric/Records/Library/EditActionType.h"
#include "lumetric/Records/Library/LibraryEditActionData.h"

namespace lumetric {

/// An action on a selection of titles, and how it ended.
struct LibraryEditData {
  std::vector<LibraryEditActionData> editSummary;
  EditActionType editActionType;
  EditActionResult editActionResult;
};

}  // namespace lumetric
