#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstddef>
#include <new>
#include <utility>

namespace lumetric {

/// Holds a process-wide object and never destroys it: the library's threads, and a host's own
/// static destructors, may still use it while the process exits.
///
///     static Immortal<Registry> registry;
template <class T>
class Immortal {
 public:
  template <class... Arguments>
  explicit Immortal(Arguments&&... arguments)
      : object_(new (storage_) T(std::forward<Arguments>(arguments)...)) {}

  Immortal(const Immortal&) = delete;
  Immortal& operator=(const Immortal&) = delete;

  T& operator*() const { return *object_; }
  T* operator->() const { return object_; }

 private:
  alignas(T) std::byte storage_[sizeof(T)];
  T* object_;
};

}  // namespace lumetric
