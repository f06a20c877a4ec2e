#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Where the listener worked the player's controls. `drivedeck` is the in-car system.
enum class ListeningActionSourceType {
  unknown,
  inApp,
  whileAppBackgrounded,
  drivedeck,
  nowPlaying,
  blueTooth,
  usb,
  watch
};

}  // namespace lumetric
