#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string>

#include "lumetric/Records/Search/SuggestionType.h"

namespace lumetric {

/// One entry of `SearchSuggestionData`.
struct SearchSuggestionItemTypeData {
  std::string suggestionString;
  std::int32_t suggestionPosition;
  SuggestionType suggestionType;
};

}  // namespace lumetric
