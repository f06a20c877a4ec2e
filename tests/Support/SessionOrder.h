#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace lumetric::test {

/// Notes when each of the delegate's callbacks begins and returns, on any thread, and tells whether
/// every session was told in order: willStart, didStart, willEnd and didEnd, none of them inside
/// another callback, and each session's start after the end of the one before.
class SessionOrder {
 public:
  /// Runs `body` as the callback `call`, noting its beginning and its return if it is one of a
  /// session's four.
  template <class Body>
  void told(std::string_view call, Body&& body) {
    note("+", call);
    std::forward<Body>(body)();
    note("-", call);
  }

  /// Waits until the delegate has heard of the end of every session that it heard start.
  void waitForEnds();

  /// Empty if the order holds; else what went wrong, with the calls as they came.
  [[nodiscard]] std::string faults() const;

  /// The number of sessions whose start has been told.
  [[nodiscard]] std::size_t sessions() const;

 private:
  void note(std::string_view edge, std::string_view call);

  mutable std::mutex mutex_;  // Guards everything below.
  std::condition_variable changed_;
  std::vector<std::string> calls_;
};

}  // namespace lumetric::test
