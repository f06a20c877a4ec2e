#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/Number.h"

namespace lumetric {

/// `LMContentSettingsData`: the bridge of `ContentSettingsData`. The counts are exact here, and are
/// coarsened when they are sent.
struct BridgedContentSettingsData {
  Number bookmarkCount;
  Number noteCount;
  Number highlightCount;
};

}  // namespace lumetric
