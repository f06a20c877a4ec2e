#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

namespace lumetric::tallykit {

/// A lock on one byte of a file, against every other `FileLock` of any process. It ends with this
/// object or with its process, however that dies. One thread uses it at a time.
class FileLock {
 public:
  /// Touches nothing yet. The file and its directory are made when they are first needed.
  FileLock(std::filesystem::path file, std::int64_t byte) : file_(std::move(file)), byte_(byte) {}
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  ~FileLock();

  /// Whether the lock is this object's now, waiting at most `patience` for another holder.
  bool tryLock(std::chrono::milliseconds patience = {});

  /// Why `tryLock` last failed; no error if it was only that another had the lock.
  [[nodiscard]] std::error_code error() const { return error_; }

  /// Whether another has the lock. Asking does not take it.
  [[nodiscard]] bool isTaken();

 private:
  bool open();

  std::filesystem::path file_;
  std::int64_t byte_;
  int descriptor_ = -1;
  std::error_code error_;
};

}  // namespace lumetric::tallykit
