#include <gmock/gmock.h>

#include "Support/CapturedLog.h"
#include "lumetric/Platform/Base/NotificationCenter.h"

namespace lumetric::test {
namespace {

TEST(NotificationCenterTest, AHandlerMayThrowPostOrEndAnObservation) {
  const ScopedLog log;
  NotificationCenter center;
  std::string heard;
  NotificationCenter::Observation ended;

  const auto first = center.addObserver("a", [&] {
    ended.reset();
    center.post("b");
    throw std::runtime_error("from the host");
  });
  ended = center.addObserver("a", [&] { heard += "ended "; });
  const auto last = center.addObserver("a", [&] { heard += "a "; });
  const auto other = center.addObserver("b", [&] { heard += "b "; });

  center.post("a");
  EXPECT_EQ(heard, "b a ");
}

}  // namespace
}  // namespace lumetric::test
