#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <lumetric/Platform/Base/URL.h>

namespace reader {

/// The command line, which usage.txt explains.
struct Options {
  bool help = false;
  std::optional<lumetric::URL> endpoint;
  std::optional<std::filesystem::path> state;
};

/// Throws a `std::invalid_argument` that says what is wrong.
[[nodiscard]] Options parseOptions(const std::vector<std::string>& arguments);

}  // namespace reader
