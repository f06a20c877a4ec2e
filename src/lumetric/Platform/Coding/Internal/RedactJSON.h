#pragma once

#include <string>
#include <string_view>

namespace lumetric::coding {

/// The JSON `text` with every string value replaced by `placeholder`; the keys keep their order.
[[nodiscard]] std::string redactJSON(std::string_view text,
                                     std::string_view placeholder,
                                     bool prettyPrinted);

}  // namespace lumetric::coding
