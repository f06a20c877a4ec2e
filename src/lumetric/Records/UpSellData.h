#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Records/UpSellLocation.h"
#include "lumetric/Records/UpSellVariant.h"

namespace lumetric {

/// The up-sell that accompanied an event.
struct UpSellData {
  UpSellLocation upSellLocation;
  UpSellVariant upSellVariant;
  std::string upSellVariantVersion;
};

}  // namespace lumetric
