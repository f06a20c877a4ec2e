#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Which of the user's accounts is meant: the cloud's (Nimbix) or the store's (Vendora).
enum class AccountType { unknown, nimbix, vendora };

}  // namespace lumetric
