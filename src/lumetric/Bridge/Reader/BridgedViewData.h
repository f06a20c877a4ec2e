/*
 * Holds the three enum codes that describe a view and turns them into one native `ViewData`,
 * converting each code on its own.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Bridge/Reader/BridgedViewAction.h"
#include "lumetric/Bridge/Reader/BridgedViewLocation.h"
#include "lumetric/Bridge/Reader/BridgedViewType.h"
#include "lumetric/Records/Reader/ViewData.h"

namespace lumetric {

/// `LMViewData`: the bridge of `ViewData`.
struct BridgedViewData {
  BridgedViewType type;
  BridgedViewAction action;
  BridgedViewLocation location;

  [[nodiscard]] ViewData nativeValue() const;
};

}  // namespace lumetric
