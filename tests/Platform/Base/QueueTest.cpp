#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "Support/CapturedLog.h"
#include "Support/Patience.h"
#include "Support/ThreadShortage.h"
#include "lumetric/Platform/Base/Clock.h"
#include "lumetric/Platform/Base/MainQueue.h"
#include "lumetric/Platform/Base/SerialQueue.h"

namespace lumetric::test {
namespace {

using testing::ElementsAre;

TEST(SerialQueue, KeepsOrderThroughSuspensionAndExceptions) {
  const ScopedLog log;
  SerialQueue queue("test");
  std::vector<int> order;

  queue.suspend();
  queue.async([&] { order.push_back(1); });
  queue.async([] { throw std::runtime_error("secret"); });
  queue.async([&] { queue.sync([&] { order.push_back(2); }); });
  EXPECT_FALSE(queue.drain(Seconds(0.01)));

  queue.resume();
  queue.sync([&] { order.push_back(3); });
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
  EXPECT_THAT(log->lines(), ElementsAre("error Platform: Ignored an exception from test"));
}

// A turn keeps the place that it was given. The host's thread runs its task itself, as the queue's;
// the queue's own task cannot wait, so the queue runs that one later.
TEST(SerialQueue, ATurnRunsInItsPlace) {
  SerialQueue queue("test");
  std::vector<std::string> order;
  std::thread::id ranOn;

  queue.suspend();
  queue.async([&] { order.push_back("before"); });
  SerialQueue::Turn turn = queue.turn([&] {
    ranOn = std::this_thread::get_id();
    order.push_back(queue.isCurrent() ? "turn" : "turn off the queue");
    SerialQueue::Turn inner = queue.turn([&] { order.push_back("inner"); });
    inner.take();
    order.push_back("turn returns");
  });
  queue.async([&] { order.push_back("after"); });
  queue.resume();
  turn.take();

  ASSERT_TRUE(queue.drain(patience));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_FALSE(queue.isCurrent());
  EXPECT_THAT(order, ElementsAre("before", "turn", "turn returns", "after", "inner"));
}

TEST(SerialQueue, AFullQueueHoldsBackTheHostButNeverItself) {
  constexpr int capacity = 10;
  SerialQueue queue("test", capacity);
  std::atomic<int> done = 0;

  queue.suspend();
  for (int index = 0; index < capacity; ++index) {
    queue.async([&] {
      for (int nested = 0; nested < 2 * capacity; ++nested) {
        queue.async([&] { ++done; });
      }
    });
  }
  const auto outsider = std::async(std::launch::async, [&] { queue.async([&] { ++done; }); });
  EXPECT_EQ(outsider.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);

  queue.resume();
  ASSERT_TRUE(becomesReady(outsider));
  ASSERT_TRUE(queue.drain(patience));
  EXPECT_EQ(done, 2 * capacity * capacity + 1);
}

TEST(SerialQueue, CanBeReleasedOnItselfAndStillFinishes) {
  auto queue = std::make_shared<SerialQueue>("test");
  std::promise<void> finished;
  const auto future = finished.get_future();

  SerialQueue& alive = *queue;
  alive.suspend();
  alive.async([last = std::move(queue)]() mutable { last.reset(); });
  alive.async([finished = std::move(finished)]() mutable { finished.set_value(); });
  alive.resume();
  EXPECT_TRUE(becomesReady(future));
}

TEST(SerialQueue, WhoeverWaitsGetsItGoingIfTheLibraryHasNoThreadAtAll) {
  const ScopedLog log;
  SerialQueue queue("test");
  std::promise<void> isShort;
  const auto waiter = std::async(std::launch::async, [&] {
    isShort.get_future().wait();
    queue.sync([] {});
  });
  {
    const ThreadShortage shortage;
    isShort.set_value();
    ASSERT_TRUE(log->waitFor("error Platform: Could not start a thread for test"));
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  }
  EXPECT_TRUE(becomesReady(waiter));
}

TEST(MainQueue, WakesTheHostAndRunsOnlyWhenDrained) {
  const ScopedLog log;
  MainQueue::setWakeHandler([] { platformLog.info("woken"); });
  std::vector<int> order;
  for (const int delay : {20, 1}) {
    services::get<Clock>()->schedule(std::chrono::milliseconds(delay), [&order, delay] {
      MainQueue::async([&order, delay] { order.push_back(delay); });
    });
  }

  ASSERT_TRUE(log->waitFor("woken", 2));
  EXPECT_TRUE(order.empty());
  MainQueue::drain();
  EXPECT_THAT(order, testing::UnorderedElementsAre(1, 20));
  MainQueue::setWakeHandler({});
}

}  // namespace
}  // namespace lumetric::test
