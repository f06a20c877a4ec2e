#include "Support/TrackerFixture.h"

namespace lumetric::test {

TrackerFixture::TrackerFixture(tallykit::SessionManagerConfiguration configuration)
    : manager(tallykit::AccessQueue::background(), std::move(configuration)),
      root(std::make_shared<LMTracker>(manager.tracker(), delegate)),
      tracker(root->chain("Screen")) {
  manager.processorManager().add(processor);
  startSession("S1");
}

TrackerFixture::~TrackerFixture() {
  settle();
}

void TrackerFixture::startSession(std::string identifier) {
  manager.start(tallykit::SessionKind::userEvents, std::move(identifier), clock->now(), {});
}

void TrackerFixture::endSession() {
  manager.end(clock->now(), {});
}

SentEvent TrackerFixture::onlyEvent() {
  const std::vector<SentEvent> sent = events();
  EXPECT_THAT(sent, testing::SizeIs(1)) << testing::PrintToString(log->lines("error"));
  return sent.empty() ? SentEvent{{}, JSON::object()} : sent.front();
}

std::vector<std::string> TrackerFixture::pushes() {
  constexpr std::string_view prefix = "debug Tallykit: Pushed ";
  settle();
  std::vector<std::string> found = log->lines(prefix);
  for (std::string& line : found) {
    line = line.substr(prefix.size(), line.rfind(':') - prefix.size());
  }
  return found;
}

}  // namespace lumetric::test
