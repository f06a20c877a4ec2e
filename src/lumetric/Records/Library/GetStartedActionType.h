#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The choices on the get-started screen: to go on, or to see how data is managed.
enum class GetStartedActionType { unknown, continue_, dataManage };

}  // namespace lumetric
