#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Records/Store/RoomType.h"

namespace lumetric {

/// A room, which is a store page that gathers titles, and the section that it belongs to.
struct RoomData {
  std::string roomID;
  std::string roomParentSection;
  RoomType roomType;
  std::optional<std::string> roomName{};
};

}  // namespace lumetric
