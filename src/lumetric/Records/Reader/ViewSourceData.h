#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Reader/ViewSource.h"

namespace lumetric {

/// How the user came to an audiobook's supplemental content.
struct ViewSourceData {
  ViewSource viewSource;
};

}  // namespace lumetric
