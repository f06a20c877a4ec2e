#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "lumetric/Platform/Tallykit/Upload/Internal/FileLock.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Segment.h"

namespace lumetric::tallykit {

/// Where Tallykit keeps its files for an application group, or else for this application.
[[nodiscard]] std::filesystem::path tallykitDirectory(const std::optional<std::string>& group);

/// Makes an empty file, and any missing directory above it, for their owner alone. A file that is
/// there already is not even opened, and gives `file_exists`.
std::error_code createPrivateFile(const std::filesystem::path& file);

/// The files of one queue, and the locks by which its processes take turns.
class QueueFiles {
 public:
  explicit QueueFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

  [[nodiscard]] std::filesystem::path database() const { return directory_ / "queue.sqlite"; }

  [[nodiscard]] std::filesystem::path uploadTurn() const { return directory_ / "upload.lock"; }

  [[nodiscard]] std::filesystem::path deliveredMark() const { return directory_ / "delivered"; }

  /// Taken to make the database or to remove it.
  [[nodiscard]] FileLock setUpLock() const { return {directory_ / "queue.lock", 0}; }

  /// Taken while a segment waits for its context. Being a lock, it cannot outlast its process.
  [[nodiscard]] FileLock contextHold(SegmentKey key) const {
    constexpr std::int64_t firstByte = 2;  // Where processes of earlier versions look for it.
    return {directory_ / "queue.lock", firstByte + key};
  }

  /// Whether the disk takes a small file more. Ask under the set-up lock.
  [[nodiscard]] bool haveRoom() const;

 private:
  std::filesystem::path directory_;
};

}  // namespace lumetric::tallykit
