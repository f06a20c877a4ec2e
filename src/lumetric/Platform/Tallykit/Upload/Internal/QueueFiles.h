#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "lumetric/Platform/Tallykit/Upload/Internal/FileLock.h"

namespace lumetric::tallykit {

/// Where Tallykit keeps its files for an application group, or else for this application.
[[nodiscard]] std::filesystem::path tallykitDirectory(const std::optional<std::string>& group);

/// Makes an empty file, and any missing directory above it, for their owner alone. A file that is
/// there already is not even opened, and gives `file_exists`.
std::error_code createPrivateFile(const std::filesystem::path& file);

/// Tells a session from all others in a queue, whichever process made them.
using SessionKey = std::int64_t;

[[nodiscard]] SessionKey makeSessionKey();

/// The files of one queue, and the locks by which its processes take turns.
class QueueFiles {
 public:
  explicit QueueFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

  [[nodiscard]] std::filesystem::path database() const { return directory_ / "queue.sqlite"; }

  /// Taken to make the database or to set it aside.
  [[nodiscard]] FileLock setUpLock() const { return lock(-2); }

  /// Taken for the length of a flush.
  [[nodiscard]] FileLock uploadLock() const { return lock(-1); }

  /// Taken while a session waits for its context. Being a lock, it cannot outlast its process.
  [[nodiscard]] FileLock sessionHold(SessionKey key) const { return lock(key); }

 private:
  [[nodiscard]] FileLock lock(std::int64_t key) const {
    return {directory_ / "queue.lock", key + 2};
  }

  std::filesystem::path directory_;
};

}  // namespace lumetric::tallykit
