#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lumetric {

/// A flowcase, and its place in its section.
struct FlowcaseData {
  std::string name;
  std::int32_t positionInSection;
  std::string flowcaseID;
  std::optional<std::int64_t> lastRefreshedTimestamp{};  ///< In the host's unit.
  std::optional<std::string> flowcaseType{};
};

}  // namespace lumetric
