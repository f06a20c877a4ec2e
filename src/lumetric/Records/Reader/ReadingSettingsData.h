/*
 * Gathers into one record the settings that `FontData`, `BrightnessData` and their like carry
 * singly after a change.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Records/Reader/AutoNightThemeStatus.h"
#include "lumetric/Records/Reader/BackgroundColor.h"
#include "lumetric/Records/Reader/ScrollViewStatus.h"

namespace lumetric {

/// The reader's display settings.
struct ReadingSettingsData {
  ScrollViewStatus scrollViewStatus;
  AutoNightThemeStatus autoNightThemeStatus;
  BackgroundColor backgroundColor;
  std::string font;
  float fontSize;
  // Stays a float, although `BrightnessData` holds its level as an integer.
  float brightnessLevel;
};

}  // namespace lumetric
