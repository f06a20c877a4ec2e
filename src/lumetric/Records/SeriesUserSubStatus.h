#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The user's next step in a series.
enum class SeriesUserSubStatus {
  seriesSample,
  nextInSeries,
  shareSeries,
  startSeries,
  continueSeries,
  unknown,
  getFirstItemFree
};

}  // namespace lumetric
