/*
 * Carries the reader's display settings over the bridge, to be turned into a
 * `ReadingSettingsData`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Bridge/Reader/BridgedAutoNightThemeStatus.h"
#include "lumetric/Bridge/Reader/BridgedBackgroundColor.h"
#include "lumetric/Bridge/Reader/BridgedScrollViewStatus.h"
#include "lumetric/Platform/Base/Number.h"
#include "lumetric/Records/Reader/ReadingSettingsData.h"

namespace lumetric {

/// `LMReadingSettingsData`: the bridge of `ReadingSettingsData`.
struct BridgedReadingSettingsData {
  BridgedScrollViewStatus scrollViewStatus;
  BridgedAutoNightThemeStatus autoNightThemeStatus;
  // Code 0 is `white` here and `unknown` is 4, unlike the two statuses above, so a zeroed colour
  // is a real one.
  BridgedBackgroundColor backgroundColor;
  std::string font;
  Number fontSize;
  Number brightnessLevel;

  [[nodiscard]] ReadingSettingsData nativeValue() const;
};

}  // namespace lumetric
