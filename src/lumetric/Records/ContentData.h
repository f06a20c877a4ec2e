#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>

#include "lumetric/Records/ContentAcquisitionType.h"
#include "lumetric/Records/ContentSubType.h"
#include "lumetric/Records/ContentType.h"
#include "lumetric/Records/MangaFlag.h"
#include "lumetric/Records/ProductionType.h"
#include "lumetric/Records/SeriesType.h"

namespace lumetric {

/// The book, audiobook or document that an event is about.
struct ContentData {
  std::string contentID;
  ContentType contentType;
  std::string contentPrivateID;  ///< A pseudonym of the content; may be empty.
  std::string contentUserID;     ///< A second pseudonym, from another seed; may be empty.
  std::optional<ContentAcquisitionType> contentAcquisitionType{};
  std::optional<ContentSubType> contentSubType{};
  std::optional<std::int32_t> contentLength{};  ///< In pages, when the reporter fills it.
  std::optional<std::int32_t> supplementalContentCount{};
  std::optional<SeriesType> seriesType{};
  std::optional<ProductionType> productionType{};
  std::optional<MangaFlag> mangaFlag{};
};

}  // namespace lumetric
