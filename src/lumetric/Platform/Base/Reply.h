#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {

/// Takes a service's answer, on any thread: a value, an error, both or neither.
template <class T>
using Reply = std::function<void(std::optional<T> value, std::error_code error)>;

/// Makes `reply` safe to hand to a host's service. It is called exactly once, and released at that
/// moment; if the service drops it, as by throwing, it is called with `operation_canceled`.
template <class T>
[[nodiscard]] Reply<T> exactlyOnce(Reply<T> reply) {
  class Pending {
   public:
    explicit Pending(Reply<T> reply) : reply_(std::move(reply)) {}
    ~Pending() { answer(std::nullopt, std::make_error_code(std::errc::operation_canceled)); }

    void answer(std::optional<T> value, std::error_code error) {
      if (!answered_.exchange(true) && reply_) {
        shielded("a reply", [&] { std::exchange(reply_, {})(std::move(value), error); });
      }
    }

   private:
    std::atomic<bool> answered_ = false;
    Reply<T> reply_;  // Belongs to whoever sets answered_.
  };

  return [pending = std::make_shared<Pending>(std::move(reply))](std::optional<T> value,
                                                                 std::error_code error) {
    pending->answer(std::move(value), error);
  };
}

}  // namespace lumetric
