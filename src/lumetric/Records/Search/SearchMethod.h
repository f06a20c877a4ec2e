#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// What the user did to set a search off.
enum class SearchMethod {
  unknown,
  searchButtonTap,
  fetchedSuggestion,
  noFetchSuggestion,
  landingPageFallback,
  canceledLandingPageFallback,
  suggestedTerm,
  correctedTerm
};

}  // namespace lumetric
