#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <mutex>
#include <utility>

namespace lumetric {

/// A value that can be reached only under its own lock.
template <class T>
class Guarded {
 public:
  Guarded() = default;
  explicit Guarded(T value) : value_(std::move(value)) {}

  /// Runs `access` on the value with the lock held, and returns its result.
  template <class Access>
  auto withLock(Access access) {
    const std::lock_guard lock(mutex_);
    return access(value_);
  }

  template <class Access>
  auto withLock(Access access) const {
    const std::lock_guard lock(mutex_);
    return access(value_);
  }

  /// A copy of the value.
  [[nodiscard]] T get() const {
    const std::lock_guard lock(mutex_);
    return value_;
  }

  /// The old value is released after the lock, since its destructor may be the host's code.
  void set(T value) {
    const std::lock_guard lock(mutex_);
    std::swap(value_, value);
  }

 private:
  mutable std::mutex mutex_;
  T value_{};
};

}  // namespace lumetric
