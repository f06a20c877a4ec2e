#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Support/CapturedLog.h"
#include "Support/Patience.h"
#include "Support/TemporaryHome.h"
#include "Support/TestClock.h"
#include "Support/UploadHost.h"
#include "collector/Collector.h"

namespace lumetric::test {

using Numbers = std::vector<std::int64_t>;

/// `first` up to, but not including, `end`.
[[nodiscard]] Numbers numbers(std::int64_t first, std::int64_t end);

/// The numbers of the `UploadHost` events in a batch, or in all that a collector has accepted.
[[nodiscard]] Numbers numbersIn(const std::string& batch);
[[nodiscard]] Numbers numbersAt(const collector::Collector& collector);

/// An empty home, a test clock, the log, and a collector for an `UploadHost` to send to.
class UploadFixture : public testing::Test {
 protected:
  /// Lets any pause after a failure run out, and waits for a flush.
  void retry(const UploadHost& host);

  [[nodiscard]] Numbers received() const { return numbersAt(server); }
  [[nodiscard]] nlohmann::json batch(std::size_t index) const;

  const TemporaryHome home;
  const std::filesystem::path directory = home.path() / "state/lumetric/groups/group.test/Tallykit";
  ScopedLog log;
  ScopedClock clock;
  collector::Collector server;
};

}  // namespace lumetric::test
