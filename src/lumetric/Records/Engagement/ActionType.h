#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// What a user can do with a notification.
enum class ActionType {
  unknown,
  messageTap,
  buyButtonTap,
  wantListAdd,
  viewInStore,
  startReading,
  startListening
};

}  // namespace lumetric
