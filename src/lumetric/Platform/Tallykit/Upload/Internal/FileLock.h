#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace lumetric::files {
class Descriptor;
}

namespace lumetric::tallykit {

/// A lock on one byte of a file, against other processes. It ends with this object or with its
/// process, however that dies, and a forked child does not inherit it. All locks on one file share
/// a descriptor. One thread uses it at a time.
class FileLock {
 public:
  /// Touches nothing yet. The file and its directory are made when they are first needed.
  FileLock(std::filesystem::path file, std::int64_t byte) : file_(std::move(file)), byte_(byte) {}
  FileLock(FileLock&&) noexcept = default;
  FileLock& operator=(FileLock&&) = delete;
  ~FileLock();

  /// Whether the lock is this object's now, waiting at most `patience` for another holder.
  bool tryLock(std::chrono::milliseconds patience = {});

  /// Why `tryLock` last failed; no error if it was only that another had the lock.
  [[nodiscard]] std::error_code error() const { return error_; }

  /// Whether another process has the lock. Asking does not take it.
  [[nodiscard]] bool isTaken() const;

  /// Whether it was obtained on a file that has since been removed, and so keeps nobody out.
  [[nodiscard]] bool isVoid() const;

 private:
  std::filesystem::path file_;
  std::int64_t byte_;
  std::shared_ptr<const files::Descriptor> locked_;  // Null until it has been obtained.
  std::error_code error_;
};

}  // namespace lumetric::tallykit
