#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/OdpSuggestionType.h"

namespace lumetric {

/// The suggestion that the user saw or acted on.
struct SuggestionData {
  OdpSuggestionType odpSuggestionType;
};

}  // namespace lumetric
