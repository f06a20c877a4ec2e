/*
 * Carries a link's action, and the IDs of what came before it, over the bridge to a `LinkData`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Bridge/BridgedLinkActionType.h"
#include "lumetric/Records/LinkData.h"

namespace lumetric {

/// `LMLinkData`: the bridge of `LinkData`.
struct BridgedLinkData {
  std::string previousSectionID;
  std::optional<std::string> previousSectionName{};
  std::optional<std::string> previousContentID{};
  // Has no default, so a plain `BridgedLinkData link;` leaves it indeterminate; a braced
  // initialiser that omits it gives code 0, `unknown`.
  BridgedLinkActionType linkActionType;
  std::optional<std::string> previousSeriesID{};
  std::optional<std::string> previousGenreID{};
  std::optional<std::string> previousCollectionID{};
  std::optional<std::string> previousAuthorID{};
  std::optional<std::string> previousFlowcaseID{};
  std::optional<std::string> previousBrickID{};

  [[nodiscard]] LinkData nativeValue() const;
};

}  // namespace lumetric
