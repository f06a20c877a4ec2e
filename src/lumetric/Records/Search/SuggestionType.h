#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Where an offered search suggestion came from.
enum class SuggestionType {
  unknown,
  recent,
  trending,
  fetched,
  suggestedTerm,
  correctedTerm,
  lastSearchBasedFetch
};

}  // namespace lumetric
