#include <gmock/gmock.h>

#include "Support/CapturedLog.h"
#include "lumetric/Core/Logger.h"

namespace lumetric::test {
namespace {

TEST(Log, WithholdsTextShowsNumbersAndSkipsLevelsThatAreOff) {
  const ScopedLog log;
  Log::setLevel(LogLevel::default_);

  Logger::utilities().info("off");
  Logger::utilities().log("%s %s %s %d %f %d", "a", std::string("b"), Public{"%s"}, -7, 0.5, true);
  EXPECT_THAT(
      log->lines(),
      testing::ElementsAre("default Lumetric.Utilities: <private> <private> %s -7 0.500000 true"));
}

}  // namespace
}  // namespace lumetric::test
