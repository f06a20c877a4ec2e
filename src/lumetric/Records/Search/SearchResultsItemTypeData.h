#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string>

namespace lumetric {

/// One entry of `SearchResultsData`. Its identifiers are sent as the host gives them; the library
/// derives none of them.
struct SearchResultsItemTypeData {
  std::string resultsReturnedStrings;  ///< The one text of this result, despite the name.
  std::int32_t position;               ///< Among all the results.
  std::string contentPrivateID;
  std::string contentUserID;
  std::string contentID;
  std::int32_t positionInSection;
  std::string section;  ///< Free text, not a `SelectedResultSection`.
};

}  // namespace lumetric
