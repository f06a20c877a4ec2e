#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Purchase/RedownloadFailureReason.h"

namespace lumetric {

/// Why a redownload did not finish.
struct RedownloadFailData {
  RedownloadFailureReason redownloadFailureReason;
};

}  // namespace lumetric
