#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// `LMWidgetData`: the bridge of `WidgetData`.
struct BridgedWidgetData {
  std::string widgetFamily;
  std::string displayMode;
  bool isContentExposed;
  bool isStreakExposed;
};

}  // namespace lumetric
