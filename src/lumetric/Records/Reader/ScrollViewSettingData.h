#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Reader/ScrollViewStatus.h"

namespace lumetric {

/// Whether the reader scrolls or turns pages after a change.
struct ScrollViewSettingData {
  ScrollViewStatus scrollViewStatus;
};

}  // namespace lumetric
