#include <gmock/gmock.h>

#include "Support/ChildProcess.h"
#include "Support/ControllerFixture.h"

namespace lumetric::test {
namespace {

using Plugin = ControllerFixture;

TEST_F(Plugin, AHostUnloadsItAndExitsWithASessionOpenAndAnUploadHanging) {
  server.answerNext({collector::Answer::hang()});
  ChildProcess loader({PLUGIN_LOADER, PLUGIN, server.url()});
  ASSERT_TRUE(server.waitForRequests(1, patience));

  // An exit that waited for the upload would sit out the request's time-out.
  const auto began = std::chrono::steady_clock::now();
  EXPECT_EQ(loader.finish(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));

  launch();
  EXPECT_THAT(namesOf(delivered()),
              testing::ElementsAre("AppSessionStartEvent", "AppSessionStartEvent"));
}

}  // namespace
}  // namespace lumetric::test
