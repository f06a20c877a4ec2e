#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <concepts>
#include <functional>
#include <future>
#include <optional>
#include <type_traits>
#include <utility>

#include "lumetric/Platform/Base/Function.h"

namespace lumetric {

/// The end of an asynchronous operation. It happens exactly once on every path: when it is called,
/// or else when it is destroyed.
class Completion {
 public:
  /// Nobody is waiting.
  Completion() = default;

  /// `callback` runs on the global queue: never inside the operation's call, nor in the way of
  /// other events.
  template <
      class Callback,
      std::enable_if_t<!std::is_same_v<Callback, Completion> && std::is_invocable_v<Callback&>,
                       int> = 0>
  Completion(Callback callback) : finish_(onGlobalQueue(std::move(callback))) {}

  explicit Completion(std::promise<void> promise);

  Completion(Completion&& other) noexcept
      : finish_(std::move(other.finish_)), promise_(std::exchange(other.promise_, std::nullopt)) {}
  Completion& operator=(Completion&&) = delete;
  ~Completion() { (*this)(); }

  void operator()() noexcept;

 private:
  static Task onGlobalQueue(std::function<void()> callback);

  Task finish_;
  std::optional<std::promise<void>> promise_;  // Kept apart, which spares the caller an allocation.
};

/// Turns an operation that takes a `Completion` into one that returns a future.
template <std::invocable<Completion> Operation>
std::future<void> futureOf(Operation operation) {
  std::promise<void> promise;
  std::future<void> future = promise.get_future();
  operation(Completion(std::move(promise)));
  return future;
}

}  // namespace lumetric
