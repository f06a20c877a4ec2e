#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The screens that greet a new user.
enum class WelcomeScreenType { unknown, welcome, discover, escape, grow };

}  // namespace lumetric
