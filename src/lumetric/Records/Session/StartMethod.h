#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// What brought the application to the foreground. `forceTouch` is a shortcut on the home screen.
enum class StartMethod {
  unknown,
  externalLink,
  homeScreenTap,
  forceTouch,
  listeningFromBackground,
  productPageExtension,
  notification,
  widget
};

}  // namespace lumetric
