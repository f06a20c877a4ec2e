#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// How a room of the store lays out its titles.
enum class RoomType {
  unknown,
  superRoom,
  simpleRoom,
  detailedListRoom,
  orderedListRoom,
  groupingPage
};

}  // namespace lumetric
