#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>

#include "lumetric/Records/Library/FrameName.h"
#include "lumetric/Records/Library/ReaderType.h"

namespace lumetric {

/// One frame of the year in review, with whichever of the year's figures it shows. They are sent as
/// given, in the host's units.
struct YIRSourceData {
  std::optional<FrameName> frameName{};
  std::optional<ReaderType> readerType{};
  std::optional<std::int64_t> totalReadTime{};
  std::optional<std::int64_t> longestPageCount{};
  std::optional<std::int64_t> longestAudiobook{};
  std::optional<std::int64_t> finishedSeries{};
  std::optional<std::string> mostContentGenre{};
  std::optional<std::string> mostContentAuthor{};
  std::optional<std::int64_t> totalRatedContent{};
  std::optional<std::int64_t> finishedDevid{};
  std::optional<std::int64_t> longestStreak{};
  std::optional<std::int64_t> readingGoalsReachedDays{};
  std::optional<std::int64_t> avgReadingTime{};
};

}  // namespace lumetric
