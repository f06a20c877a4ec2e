#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The kind of screen that a notification opens.
enum class TargetType { unknown, contentDetailsPage, contentDetailsPurchaseAuth };

}  // namespace lumetric
