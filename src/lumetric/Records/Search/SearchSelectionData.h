#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string>

#include "lumetric/Records/Search/SelectedResultSection.h"
#include "lumetric/Records/Search/SelectionType.h"

namespace lumetric {

/// The result that the user opened, and where it stood.
struct SearchSelectionData {
  std::string selectedResultString;
  SelectionType selectionType;
  SelectedResultSection selectedResultSection;
  std::int32_t selectedResultPosition;
  std::string resultsReturnedCount;  ///< A number, which the collector expects as text.
};

}  // namespace lumetric
