#include <thread>

#include "Support/Patience.h"
#include "Support/TrackerFixture.h"
#include "lumetric/Records/PageData.h"
#include "lumetric/Records/TabData.h"

namespace lumetric::test {

struct PlaceEvent {
  LUMETRIC_EVENT(optional(PageData, pageData),
                 optional(TabData, tabData),
                 required(EventData, eventData));
};

namespace {

using testing::ElementsAre;

class Tracker : public TrackerFixture {
 protected:
  JSON recordsOn(const LMTracker& each) {
    each.submit<PlaceEvent>();
    return onlyEvent().records();
  }
};

TEST_F(Tracker, ACopyIsASiblingThatRepeatsPushesAndPops) {
  tracker->push(PageData{"1", "shelf"}, {}, SourceLocation::named("Host.cpp", 7));
  tracker->push(TabData{TabType::search}, {DataEventTrait::unique});
  tracker->pop<PageData>();
  tracker->pushRawDataEvent("PageData", {});
  settle();
  EXPECT_EQ(log->lines("Pushed").at(0), "debug Tallykit: Pushed PageData from Host.cpp:7");
  log->clear();

  const auto copy = tracker->copy();
  tracker->pop<TabData>();
  EXPECT_THAT(
      pushes(),
      ElementsAre("PageData from Core/LMTracker.cpp", "TabData unique from Core/LMTracker.cpp"));
  EXPECT_EQ(recordsOn(*copy->copy()).dump(), R"({"tabData":{"tabType":"search"}})");
  EXPECT_EQ(copy->chain("Cell")->path(), "Screen/Cell");
  EXPECT_EQ(copy->contentPrivateID("b1"), "private-b1");

  EXPECT_EQ(root->copy(), nullptr);
  EXPECT_EQ(root->path(), "");
}

TEST_F(Tracker, ACopyDoesNotBringBackAnOnlyOnceRecordThatHasLeft) {
  tracker->push(TabData{TabType::search});
  for (const bool leavesFromACopy : {false, true}) {
    tracker->push(TabData{TabType::library}, {DataEventTrait::onlyOnce});
    const auto taker = leavesFromACopy ? tracker->copy() : tracker;
    EXPECT_EQ(recordsOn(*taker)["tabData"]["tabType"], "library");
    EXPECT_EQ(recordsOn(*tracker->copy())["tabData"]["tabType"], "search");
  }
}

TEST_F(Tracker, ACopyEqualsItsSourceAfterRacingPushes) {
  constexpr int pushesEach = 200;
  {
    std::vector<std::jthread> threads;
    for (const char* name : {"a", "b", "c", "d"}) {
      threads.emplace_back([&, name] {
        for (int index = 0; index < pushesEach; ++index) {
          tracker->push(PageData{std::to_string(index), name}, {DataEventTrait::onlyOnce});
        }
      });
    }
  }

  // Each event takes the top record, so the events spell out the whole stack.
  const auto copy = tracker->copy();
  for (int index = 0; index < 4 * pushesEach; ++index) {
    ASSERT_EQ(recordsOn(*copy), recordsOn(*tracker));
  }
}

TEST_F(Tracker, PushingFromATransactionDoesNotDeadlockWithAFullQueue) {
  Log::setLevel(LogLevel::error);
  auto& queue = tallykit::AccessQueue::background();
  settle();
  queue.suspend();
  tracker->transaction([&](tallykit::AccessTracker&) { tracker->pop<PageData>(); });
  for (std::size_t index = 1; index < tallykit::AccessQueue::capacity; ++index) {
    queue.async([] {});
  }
  const auto pushed = std::async(std::launch::async, [&] { tracker->pop<TabData>(); });
  EXPECT_EQ(pushed.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);

  queue.resume();
  EXPECT_TRUE(becomesReady(pushed));
}

TEST_F(Tracker, OneReleasedJustAfterASessionsEndStillSubmitsItsTimedEvent) {
  auto screen = tracker->chain("Closing");
  screen->time<PlaceEvent>();
  settle();

  tallykit::AccessQueue::background().suspend();
  endSession();
  screen.reset();
  tallykit::AccessQueue::background().resume();
  EXPECT_EQ(onlyEvent().name, "PlaceEvent");

  startSession("S2");
  endSession();
  EXPECT_THAT(events(), testing::IsEmpty());
}

TEST_F(Tracker, SessionOperationsAreTheDelegatesOrAbsent) {
  delegate->startTime = TestClock::start;
  int runs = 0;
  tracker->performAfterPrivateDataFetched([&] { ++runs; });
  EXPECT_EQ(tracker->sessionStartTime(), TestClock::start);
  EXPECT_EQ(tracker->newSessionAssertion(), delegate->ordinary);
  EXPECT_EQ(tracker->newSessionExtendingAssertion(), delegate->extending);

  tracker->setSessionOperationDelegate(std::make_shared<FakeSessionDelegate>());
  for (const auto& orphan : {tracker, tracker->chain("Child"), LMTracker::mock()}) {
    orphan->performAfterPrivateDataFetched([&] { ++runs; });
    EXPECT_EQ(orphan->sessionStartTime(), std::nullopt);
    EXPECT_EQ(orphan->contentUserID("b1"), std::nullopt);
    EXPECT_EQ(orphan->newSessionAssertion(), nullptr);
  }
  EXPECT_EQ(runs, 1);
}

TEST_F(Tracker, TheDelegateCanChangeWhileItIsAsked) {
  const std::jthread setter([&] {
    for (int round = 0; round < 1000; ++round) {
      tracker->setSessionOperationDelegate(std::make_shared<FakeSessionDelegate>());
    }
  });
  for (int round = 0; round < 1000; ++round) {
    ASSERT_EQ(tracker->contentUserID("b1").value_or("user-b1"), "user-b1");
  }
}

}  // namespace
}  // namespace lumetric::test
