#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/DoNotDisturbStatus.h"

namespace lumetric {

/// The focus state when an activity started and when it ended.
struct DoNotDisturbData {
  DoNotDisturbStatus startStatus;
  DoNotDisturbStatus endStatus;
};

}  // namespace lumetric
