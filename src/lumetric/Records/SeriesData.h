#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>

#include "lumetric/Records/ContentType.h"
#include "lumetric/Records/SeriesType.h"
#include "lumetric/Records/SeriesUserStatus.h"
#include "lumetric/Records/SeriesUserSubStatus.h"

namespace lumetric {

/// A series, and how far the user has got in it.
struct SeriesData {
  std::int64_t seriesID;
  ContentType seriesContentType;
  std::int64_t seriesCount;
  std::optional<SeriesUserStatus> seriesUserStatus{};
  std::optional<SeriesType> seriesType{};
  std::optional<SeriesUserSubStatus> seriesUserSubStatus{};
  std::optional<std::string> seriesCountStr{};

  /// Equal when they are the same series with the user at the same point; nothing else counts.
  bool operator==(const SeriesData& other) const {
    return seriesID == other.seriesID && seriesUserStatus == other.seriesUserStatus &&
           seriesUserSubStatus == other.seriesUserSubStatus;
  }
};

}  // namespace lumetric
