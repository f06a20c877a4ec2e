#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Where a piece of content came from. No record carries it; it is here for the host.
enum class ContentSource {
  unknown,
  purchased,
  sideloaded,
  preorder,
  sample,
  unownedStore,
  familyPurchase,
  managed
};

}  // namespace lumetric
