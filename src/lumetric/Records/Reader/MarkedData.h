#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>

namespace lumetric {

/// Whether the user gave a date when marking a book as finished.
struct MarkedData {
  std::optional<bool> isFinishedDateSet{};
};

}  // namespace lumetric
