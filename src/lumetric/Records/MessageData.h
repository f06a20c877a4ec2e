#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>
#include <vector>

#include "lumetric/Records/MessageType.h"

namespace lumetric {

/// A unified message that the application showed.
struct MessageData {
  MessageType messageType;
  std::optional<std::string> messageIdentifier{};
  bool hasActionable;
  std::optional<std::vector<std::string>> actionIdentifier{};
  std::string placementName;
};

}  // namespace lumetric
