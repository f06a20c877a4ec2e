#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// What on-device personalisation covers for this user.
enum class OnDevicePersonalizationUserStatus { notEligible, eligible, devid, audiobooks };

}  // namespace lumetric
