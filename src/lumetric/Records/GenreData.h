#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

namespace lumetric {

/// A genre of the store.
struct GenreData {
  std::string genreId;
  std::optional<std::string> subGenreId{};
  std::optional<std::string> contentType{};  ///< Free text, unlike that of `ContentData`.
};

}  // namespace lumetric
