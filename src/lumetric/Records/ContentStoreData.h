#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lumetric {

/// What the store says about a piece of content.
struct ContentStoreData {
  std::optional<std::string> currency{};
  std::optional<std::string> version{};
  std::string pricePoint;
  std::optional<std::string> rating{};
  std::optional<std::int32_t> ratingsCount{};
};

}  // namespace lumetric
