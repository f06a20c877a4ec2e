#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/DialogType.h"

namespace lumetric {

/// The dialog that was shown.
struct DialogData {
  DialogType dialogType;
};

}  // namespace lumetric
