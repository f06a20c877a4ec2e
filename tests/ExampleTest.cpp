/*
 * Runs the example host as a child process and judges it by its printed lines, its exit status and
 * what reaches a local collector. Each test that needs a home or a state directory gets a
 * temporary one. The delivery test runs the host several times on the same state directory, so
 * events kept by one run can be sent by the next.
 */
#include <gmock/gmock.h>

#include "Support/ChildProcess.h"
#include "Support/TemporaryHome.h"
#include "collector/Collector.h"

namespace lumetric::test {
namespace {

struct Run {
  std::vector<std::string> output;
  int status = 0;
};

Run runExample(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), EXAMPLE_HOST);
  ChildProcess example(std::move(arguments));
  Run run;
  // The output is read to its end before the status is requested, so the list of lines is complete
  // when the run is returned.
  while (const auto line = example.readLine()) {
    run.output.push_back(*line);
  }
  run.status = example.finish();
  return run;
}

TEST(Example, PrintsItsSessionAndLeavesTheHomeAlone) {
  const TemporaryHome home;
  const auto run = runExample({});
  EXPECT_EQ(run.status, 0);
  // Other lines may be printed and the order is not checked; only a missing name fails.
  EXPECT_THAT(run.output,
              testing::IsSupersetOf({"AppSessionStartEvent",
                                     "SearchEvent",
                                     "ContentExposureEvent",
                                     "ContentDetailsViewEvent",
                                     "PurchaseSuccessEvent",
                                     "ClickEvent",
                                     "AddToCollectionEvent",
                                     "ReadEvent",
                                     "PlayEvent",
                                     "AppSessionEndEvent"}));
  EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

TEST(Example, SendsInItsNextRunWhatACollectorThatWasDownHasMissed) {
  const TemporaryHome home;
  // The collector has its address from the start but does not accept connections yet, so the first
  // run cannot deliver and must still exit with 0.
  collector::Collector server({.listens = false});
  const std::vector<std::string> options{"--endpoint", server.url(), "--state", home.path()};
  EXPECT_EQ(runExample(options).status, 0);

  server.listen();
  EXPECT_EQ(runExample(options).status, 0);
  const std::size_t ofTwoRuns = server.eventCount();
  EXPECT_EQ(runExample(options).status, 0);
  EXPECT_GT(ofTwoRuns, 0);
  // If one run makes 10 events, the second run delivers its own and the 10 that were kept, 20 in
  // all, and the third brings the total to 30: 30 * 2 equals 20 * 3. Had the first run's events
  // been lost, the totals would be 10 and 20, and 40 is not 30.
  EXPECT_EQ(server.eventCount() * 2, ofTwoRuns * 3);
}

TEST(Example, RejectsABadOption) {
  EXPECT_EQ(runExample({"--verbose"}).status, 2);
  EXPECT_EQ(runExample({"--state"}).status, 2);
  // The address has a host and a port but no scheme, which must be refused like an unknown option
  // or a missing value.
  EXPECT_EQ(runExample({"--endpoint", "localhost:80"}).status, 2);
}

}  // namespace
}  // namespace lumetric::test
