#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// A widget of the application, and what it showed.
struct WidgetData {
  std::string widgetFamily;
  std::string displayMode;
  bool isContentExposed;
  bool isStreakExposed;
};

}  // namespace lumetric
