#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The reader's page colour or theme.
enum class BackgroundColor {
  unknown,
  white,
  sepia,
  grey,
  black,
  original,
  quiet,
  paper,
  calm,
  focus,
  bold
};

}  // namespace lumetric
