#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "lumetric/Platform/Base/RequireRTTI.h"

namespace lumetric {

/// Like `std::function`, but only movable, so it can hold a promise or a `Completion`.
template <class... Parameters>
class Function {
 public:
  Function() = default;

  template <class Callable,
            class Stored = std::decay_t<Callable>,
            std::enable_if_t<!std::is_same_v<Stored, Function> &&
                                 std::is_invocable_v<Stored&, Parameters...>,
                             int> = 0>
  Function(Callable&& callable)  // NOLINT(bugprone-forwarding-reference-overload): constrained
      : target_(new Holder<Stored>(std::forward<Callable>(callable))) {}

  explicit operator bool() const { return target_ != nullptr; }

  void operator()(Parameters... arguments) const {
    target_->call(std::forward<Parameters>(arguments)...);
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual void call(Parameters... arguments) = 0;
  };

  // Each library and host has its own: nothing needs to find another's.
  template <class Stored>
  struct __attribute__((visibility("hidden"))) Holder final : Target {
    explicit Holder(const Stored& source) : callable(source) {}
    explicit Holder(Stored&& source) : callable(std::move(source)) {}
    void call(Parameters... arguments) override {
      callable(std::forward<Parameters>(arguments)...);
    }

    Stored callable;
  };

  std::unique_ptr<Target> target_;
};

/// A piece of work for a queue.
using Task = Function<>;

}  // namespace lumetric
