#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "Support/ScopedService.h"
#include "lumetric/Platform/Base/Log.h"

namespace lumetric::test {

/// Keeps the log, at every level, as lines like "info Lumetric.AnalyticsController: Session Start".
class CapturedLog final : public LogSink {
 public:
  CapturedLog() { Log::setLevel(LogLevel::debug); }
  ~CapturedLog() override { Log::setLevel(LogLevel::default_); }

  void write(const LogLine& line) override;

  /// The lines that contain `text`; all of them by default.
  [[nodiscard]] std::vector<std::string> lines(std::string_view text = {}) const;

  /// Waits until `count` lines contain `text`. False if that takes too long.
  [[nodiscard]] bool waitFor(std::string_view text, std::size_t count = 1) const;

  void clear();

 private:
  [[nodiscard]] std::vector<std::string> matching(std::string_view text) const;

  mutable std::mutex mutex_;  // Guards lines_.
  mutable std::condition_variable written_;
  std::vector<std::string> lines_;
};

using ScopedLog = ScopedService<LogSink, CapturedLog>;

}  // namespace lumetric::test
