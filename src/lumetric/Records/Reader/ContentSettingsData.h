#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Records/Coarsening.h"

namespace lumetric {

/// How many bookmarks, notes and highlights the book has.
struct ContentSettingsData {
  std::int32_t bookmarkCount;
  std::int32_t noteCount;
  std::int32_t highlightCount;

  /// The record with its counts coarsened, as the read emit operation sends it.
  [[nodiscard]] static ContentSettingsData data(std::int64_t bookmarkCount,
                                                std::int64_t noteCount,
                                                std::int64_t highlightCount) {
    return {
        coarsenedCount(bookmarkCount), coarsenedCount(noteCount), coarsenedCount(highlightCount)};
  }
};

}  // namespace lumetric
