/*
 * Numbers the notification types from 0 to 3; `nativeValue` finds the native case by name, so 2
 * gives `goal`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/NotificationType.h"

namespace lumetric {

/// The integer codes of `NotificationType`.
enum class BridgedNotificationType : std::int64_t { unknown, reco, goal, unifiedMessage };
LUMETRIC_MIRRORS(BridgedNotificationType, NotificationType);

}  // namespace lumetric
