#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>

#include "lumetric/Records/Session/EndReasonType.h"

namespace lumetric {

/// Pushed before a session ends, so that its last event can say why.
struct SessionEndReasonData {
  std::optional<EndReasonType> endReasonType{};
};

}  // namespace lumetric
