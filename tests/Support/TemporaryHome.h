#pragma once

#include <filesystem>
#include <string>

namespace lumetric::test {

/// Points the XDG base directories at a new temporary one, in which the user has no files yet.
/// Make it before anything else, since it changes the environment.
///
/// Its end removes the directory. The variables go on naming it, so that work which outlives a test
/// never reaches the real home.
class TemporaryHome {
 public:
  TemporaryHome();
  ~TemporaryHome();

  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  /// It holds "state", "cache" and "config", once they are used.
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  /// Brings back new defaults for the services that remember files, as a new process has them.
  static void relaunch();

 private:
  std::filesystem::path path_;
};

/// Empty if the file cannot be read.
[[nodiscard]] std::string contentOf(const std::filesystem::path& file);

/// Writes the file in place, and makes its directory.
void writeFile(const std::filesystem::path& file, const std::string& content);

/// Whether the file or directory exists, and is closed to all but its owner.
[[nodiscard]] bool isPrivate(const std::filesystem::path& path);

/// As `chmod -R go+rX` does.
void makeReadableByAll(const std::filesystem::path& directory);

}  // namespace lumetric::test
