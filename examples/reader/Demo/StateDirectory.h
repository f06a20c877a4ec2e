#pragma once

#include <filesystem>
#include <optional>

namespace reader {

/// Keeps all of the library's files in one directory, and out of the user's home. Make it before
/// using the library, since it changes the environment.
class StateDirectory {
 public:
  /// Without a `path` the directory is a temporary one, which ends with this object.
  explicit StateDirectory(const std::optional<std::filesystem::path>& path);
  ~StateDirectory();

  StateDirectory(const StateDirectory&) = delete;
  StateDirectory& operator=(const StateDirectory&) = delete;

 private:
  const bool isTemporary_;
  const std::filesystem::path path_;
};

}  // namespace reader
