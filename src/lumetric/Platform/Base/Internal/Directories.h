#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Where the library keeps its files: below the XDG base directories, in "lumetric/apps/<bundle
/// identifier>" or "lumetric/groups/<application group>". Whatever a name holds, it becomes one
/// path component. The environment is read at each call, on any thread.
namespace lumetric::directories {

enum class Kind { state, cache, config };

/// The directory of `group`, or else the application's own. It may not exist yet. Absent if the
/// user has no home.
[[nodiscard]] std::optional<std::filesystem::path> locate(
    Kind kind, const std::optional<std::string>& group = std::nullopt);

/// The same directory, made if it is missing and then private to its owner. Absent, and logged, if
/// it cannot be made.
[[nodiscard]] std::optional<std::filesystem::path> prepare(
    Kind kind, const std::optional<std::string>& group = std::nullopt);

}  // namespace lumetric::directories
