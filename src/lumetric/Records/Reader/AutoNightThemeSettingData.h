#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Reader/AutoNightThemeStatus.h"

namespace lumetric {

/// The setting of the automatic night theme after a change.
struct AutoNightThemeSettingData {
  AutoNightThemeStatus autoNightThemeStatus;
};

}  // namespace lumetric
