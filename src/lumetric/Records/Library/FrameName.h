#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The frames that make up the year in review. Where the frame is not known, leave the field
/// absent.
enum class FrameName {
  totalReadTime,
  longestBookReadPageCount,
  totalListeningTime,
  mostReadGenre,
  mostReadAuthor,
  highestRatedDevid,
  finishedSeries,
  devidFinished,
  yearSummary,
  ineligibleUser,
  readingInsightDaily,
  readingInsightMonthly,
  getStarted,
  transitionHighlight,
  transitionReadingInsights,
  transitionReaderType
};

}  // namespace lumetric
