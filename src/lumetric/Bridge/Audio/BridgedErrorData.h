#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// `LMErrorData`: the bridge of `ErrorData`.
struct BridgedErrorData {
  std::string errorCode;
  std::string errorDescription;
};

}  // namespace lumetric
