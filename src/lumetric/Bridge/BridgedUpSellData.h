/*
 * Carries an upsell's location and variant as codes, with the variant's version as text, until
 * `nativeValue` makes the `UpSellData`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Bridge/BridgedUpSellLocation.h"
#include "lumetric/Bridge/BridgedUpSellVariant.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// `LMUpSellData`: the bridge of `UpSellData`.
struct BridgedUpSellData {
  BridgedUpSellLocation location;
  BridgedUpSellVariant variant;
  std::string variantVersion;

  [[nodiscard]] UpSellData nativeValue() const;
};

}  // namespace lumetric
