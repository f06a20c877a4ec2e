#pragma once

#include <string>
#include <string_view>

namespace lumetric::coding {

/// False if `text` can certainly stand between JSON's quotation marks as it is.
[[nodiscard]] bool needsEscaping(std::string_view text);

/// `text` as the inside of a JSON string. Each ill-formed piece of UTF-8 becomes one U+FFFD.
[[nodiscard]] std::string escaped(std::string_view text);

}  // namespace lumetric::coding
