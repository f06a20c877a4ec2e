#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string>

#include "lumetric/Records/Search/SelectedSuggestionType.h"

namespace lumetric {

/// The suggestion that the user took, and where it stood.
struct SearchSuggestionSelectionData {
  std::string selectedSuggestionString;
  std::int32_t selectedSuggestionPosition;
  SelectedSuggestionType selectedSuggestionType;
};

}  // namespace lumetric
