#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Bridge/BridgedDoNotDisturbStatus.h"

namespace lumetric {

/// `LMDoNotDisturbData`: the bridge of `DoNotDisturbData`.
struct BridgedDoNotDisturbData {
  BridgedDoNotDisturbStatus startStatus;
  BridgedDoNotDisturbStatus endStatus;
};

}  // namespace lumetric
