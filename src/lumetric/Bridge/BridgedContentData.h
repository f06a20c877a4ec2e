/*
 * Carries one content item's description over the bridge in types the object runtime can pass,
 * until `nativeValue` gives the `ContentData`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Bridge/BridgedContentAcquisitionType.h"
#include "lumetric/Bridge/BridgedContentSubType.h"
#include "lumetric/Bridge/BridgedContentType.h"
#include "lumetric/Bridge/BridgedProductionType.h"
#include "lumetric/Bridge/BridgedSeriesType.h"
#include "lumetric/Platform/Base/Number.h"
#include "lumetric/Records/ContentData.h"

namespace lumetric {

/// `LMContentData`: the bridge of `ContentData`, which gets no manga flag from it.
struct BridgedContentData {
  std::string contentID;
  BridgedContentType contentType;
  std::string contentPrivateID;
  std::string contentUserID;
  BridgedContentAcquisitionType contentAcquisitionType;
  std::optional<BridgedContentSubType> contentSubType{};
  std::optional<Number> contentLength{};
  std::optional<Number> supplementalContentCount{};
  // Not optional, unlike the subtype: `unknown` says that there is no series type, and the
  // `nativeValue` overload for this enum turns it into an empty optional.
  BridgedSeriesType seriesType;
  BridgedProductionType productionType;

  [[nodiscard]] ContentData nativeValue() const;
};

}  // namespace lumetric
