#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// SQLite does not notice a changed bit inside a text, so a checksum follows each JSON object that
// is stored. It is written in white space, which leaves the text the same JSON.
namespace lumetric::tallykit {

/// Files depend on it, so it must never change.
[[nodiscard]] std::uint64_t checksum(std::string_view text);

[[nodiscard]] std::string sealOf(std::string_view json);

/// Takes the seal off a stored text; false if that is damaged. One from a version that wrote no
/// seals passes if it is a JSON object with these keys.
[[nodiscard]] bool unseal(std::string& text, std::initializer_list<std::string_view> keys);

}  // namespace lumetric::tallykit
