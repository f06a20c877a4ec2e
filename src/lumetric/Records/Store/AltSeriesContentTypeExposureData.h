#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Records/ContentType.h"
#include "lumetric/Records/Store/AltType.h"

namespace lumetric {

/// A title that a series page offers as an alternative, with its price as the host words it.
struct AltSeriesContentTypeExposureData {
  AltType altType;
  ContentType altContentType;
  std::optional<std::string> altContentID{};
  std::optional<std::string> altPricePoint{};
  std::optional<std::string> altPriceCurrency{};
};

}  // namespace lumetric
