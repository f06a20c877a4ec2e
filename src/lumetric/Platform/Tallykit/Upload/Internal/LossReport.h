#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

namespace lumetric::tallykit {

/// Counts events lost for one reason, and logs them without flooding the log. One thread uses it.
class LossReport {
 public:
  /// `reason` must be a literal.
  explicit LossReport(std::string_view reason) : reason_(reason) {}

  /// Logs the count so far, unless it is not urgent and the last line is recent.
  void add(std::size_t count, bool isUrgent);

 private:
  std::string_view reason_;
  std::size_t unreported_ = 0;
  std::optional<std::chrono::steady_clock::time_point> lastLine_;
};

}  // namespace lumetric::tallykit
