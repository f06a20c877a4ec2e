#pragma once

#include <filesystem>
#include <optional>

#include "lumetric/Platform/Tallykit/Upload/Internal/FileLock.h"

namespace lumetric::tallykit {

/// A process's turn to upload from a queue that others share. It only saves repeats, so nobody
/// waits long for it: a holder that has given no sign of life for most of a minute loses it.
///
/// It is a lock on a file, whose time of change is the holder's last sign of life. Removing the
/// file takes the turn away.
class UploadTurn {
 public:
  /// Absent if another process is still at work after a few seconds.
  [[nodiscard]] static std::optional<UploadTurn> take(const std::filesystem::path& file);

  /// Gives a sign of life. False if the turn has been taken away.
  [[nodiscard]] bool renew() const;

 private:
  explicit UploadTurn(const std::filesystem::path& file) : file_(file), lock_(file, 0) {}

  std::filesystem::path file_;
  FileLock lock_;
};

}  // namespace lumetric::tallykit
