/*
 * Replaces string values while the text is being parsed, then prints the resulting tree.
 */
#include "lumetric/Platform/Coding/Internal/RedactJSON.h"

#include <nlohmann/json.hpp>

namespace lumetric::coding {

std::string redactJSON(std::string_view text, std::string_view placeholder, bool prettyPrinted) {
  using JSON = nlohmann::ordered_json;
  const auto redact = [&](int /*depth*/, JSON::parse_event_t event, JSON& parsed) {
    if (event == JSON::parse_event_t::value && parsed.is_string()) {
      parsed = placeholder;
    }
    return true;
  };
  // Text that does not parse gives a discarded value, not an exception. An indent of -1 prints
  // compactly.
  return JSON::parse(text, redact, /*allow_exceptions=*/false).dump(prettyPrinted ? 2 : -1);
}

}  // namespace lumetric::coding
