#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Where the suggestion that the user took came from. Unlike `SuggestionType`, it has `top`.
enum class SelectedSuggestionType {
  unknown,
  recent,
  trending,
  fetched,
  suggestedTerm,
  correctedTerm,
  top,
  lastSearchBasedFetch
};

}  // namespace lumetric
