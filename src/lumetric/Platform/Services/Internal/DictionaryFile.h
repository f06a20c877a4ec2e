#pragma once

#include <filesystem>
#include <system_error>

#include "lumetric/Platform/Base/Value.h"

namespace lumetric::files {

/// What `readDictionary` answers for a file that holds something else.
inline constexpr std::errc damaged = std::errc::bad_message;

/// Reads a file that holds one JSON object. A missing file is an empty object; after an error,
/// `members` is empty.
[[nodiscard]] std::error_code readDictionary(const std::filesystem::path& path,
                                             Dictionary& members);

}  // namespace lumetric::files
