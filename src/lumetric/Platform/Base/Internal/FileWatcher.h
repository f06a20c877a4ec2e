#pragma once

#include <filesystem>
#include <memory>
#include <system_error>

#include "lumetric/Platform/Base/Function.h"

namespace lumetric {

/// Notices when one file is written, replaced or removed, by whatever process. Its thread sleeps
/// until something happens in the file's directory.
class FileWatcher {
 public:
  /// `changed` runs on the watcher's thread. A call may be under way when the watcher ends.
  FileWatcher(std::filesystem::path file, Task changed);
  ~FileWatcher();

  FileWatcher(const FileWatcher&) = delete;
  FileWatcher& operator=(const FileWatcher&) = delete;

  /// Begins to watch; the directory must exist. Calling it again is cheap, and picks up a directory
  /// that has been made anew.
  [[nodiscard]] std::error_code watch() const;

 private:
  class State;
  std::shared_ptr<State> state_;  // Shared with the thread.
  std::error_code error_;
};

}  // namespace lumetric
