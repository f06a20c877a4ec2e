/*
 * Puts the kind, key path and detail of a coding failure into one message.
 */
#include "lumetric/Platform/Coding/CodingError.h"

#include <utility>

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {
namespace {

std::string describe(CodingError::Kind kind, const std::string& keyPath, std::string_view detail) {
  std::string message(rawValue(kind));
  if (!keyPath.empty()) {
    message.append(" at ").append(keyPath);
  }
  return message.append(": ").append(detail);
}

}  // namespace

// The base class is initialised before the members, so `describe` reads `keyPath` before it is
// moved from.
CodingError::CodingError(Kind kind, std::string keyPath, std::string_view detail)
    : std::runtime_error(describe(kind, keyPath, detail)),
      kind_(kind),
      keyPath_(std::move(keyPath)),
      detail_(detail) {}

}  // namespace lumetric
