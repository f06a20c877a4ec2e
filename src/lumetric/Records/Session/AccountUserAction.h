#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// What the user did with an account.
enum class AccountUserAction { unknown, logIn, logOut };

}  // namespace lumetric
