#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>
#include <vector>

#include "lumetric/Records/ContentType.h"
#include "lumetric/Records/ExposureType.h"
#include "lumetric/Records/ExposureTypeView.h"
#include "lumetric/Records/ProductionType.h"

namespace lumetric {

/// Another form of the shown content that was offered beside it, such as a book's audiobook.
struct AltContentTypeExposureData {
  ContentType altContentType;
  std::vector<std::string> altContentID;
  ExposureType exposureType;
  ExposureTypeView exposureTypeView;
  std::optional<std::string> altPricePoint{};
  std::optional<std::string> altPriceCurrency{};
  std::optional<ProductionType> productionType{};
};

}  // namespace lumetric
