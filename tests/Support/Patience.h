#pragma once

#include <chrono>
#include <future>

namespace lumetric::test {

/// How long a test waits for something that must happen, before it calls that a hang.
inline constexpr std::chrono::seconds patience(60);

template <class Future>
[[nodiscard]] bool becomesReady(const Future& future) {
  return future.wait_for(patience) == std::future_status::ready;
}

}  // namespace lumetric::test
