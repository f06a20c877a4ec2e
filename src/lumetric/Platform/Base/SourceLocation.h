#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string_view>

namespace lumetric {

/// The file and line from which a record was pushed. Unlike `std::source_location` it can also
/// name a place that is known only at run time.
class SourceLocation {
 public:
  /// As a default argument: the place of the call.
  static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                          std::int64_t line = __builtin_LINE()) {
    return {file, line};
  }

  /// A place given by the host. The name is copied, once for each distinct file.
  static SourceLocation named(std::string_view file, std::int64_t line);

  [[nodiscard]] constexpr const char* file() const { return file_; }
  [[nodiscard]] constexpr std::int64_t line() const { return line_; }

 private:
  constexpr SourceLocation(const char* file, std::int64_t line) : file_(file), line_(line) {}

  const char* file_;
  std::int64_t line_;
};

}  // namespace lumetric
