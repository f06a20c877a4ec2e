#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The kind of reader that the year in review tells the user they are.
enum class ReaderType {
  trendyReader,
  seriesReader,
  nonfictionReader,
  multiGenreReader,
  singleGenreReader,
  genericReader
};

}  // namespace lumetric
