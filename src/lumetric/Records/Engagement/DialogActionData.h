#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// The user's answer to a dialog.
struct DialogActionData {
  std::string dialogActionType;  ///< Free text; `DialogActionType` has the usual words.
};

}  // namespace lumetric
