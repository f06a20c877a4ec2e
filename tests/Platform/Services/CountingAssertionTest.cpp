#include <gmock/gmock.h>

#include <thread>

#include "lumetric/Platform/Base/SerialQueue.h"
#include "lumetric/Platform/Services/Leaftools/LTCountingAssertionProvider.h"

namespace lumetric::leaftools {
namespace {

/// Writes "<" and ">" for the transitions. It has no lock, since they must never overlap.
struct Transitions final : LTCountingAssertionProviderDelegate {
  void countingAssertProviderTransitionToNonZero() override { note('<'); }
  void countingAssertProviderTransitionToZero() override { note('>'); }

  void note(char transition) {
    if (const auto action = std::exchange(duringNext, {})) {
      action();
    }
    seen += transition;
  }

  std::string seen;
  std::function<void()> duringNext;
};

class CountingAssertionTest : public testing::Test {
 protected:
  const std::shared_ptr<Transitions> delegate = std::make_shared<Transitions>();
  const LTCountingAssertionProvider provider{delegate};
};

TEST_F(CountingAssertionTest, AnExtendingAssertionKeepsAPeriodOpenButStartsNone) {
  provider.newExtendingAssertion().reset();
  auto extending = provider.newExtendingAssertion();
  EXPECT_EQ(delegate->seen, "");

  auto first = provider.newAssertion();
  EXPECT_EQ(delegate->seen, "<");
  provider.newAssertion().reset();
  first.reset();
  EXPECT_EQ(delegate->seen, "<");

  extending.reset();
  EXPECT_EQ(delegate->seen, "<>");
}

TEST_F(CountingAssertionTest, ACallbackMayWaitForAQueueThatTakesOrDropsAnAssertion) {
  SerialQueue queue("Host");
  auto held = provider.newAssertion();
  const auto take = [&] { held = provider.newAssertion(); };
  const auto restart = [&] {
    held.reset();
    take();
  };

  // The end's callback starts a period, whose start's callback ends it and starts another.
  delegate->duringNext = [&] {
    queue.sync(take);
    delegate->duringNext = [&] { queue.sync(restart); };
  };
  std::exchange(held, nullptr).reset();
  EXPECT_EQ(delegate->seen, "<><><");

  delegate->duringNext = [&] { provider.newAssertion().reset(); };
  held.reset();
  EXPECT_EQ(delegate->seen, "<><><><>");
}

TEST_F(CountingAssertionTest, TransitionsAlternateAcrossThreads) {
  std::vector<std::jthread> threads(4);
  for (std::jthread& thread : threads) {
    thread = std::jthread([this] {
      for (int round = 0; round < 2000; ++round) {
        const auto assertion =
            round % 3 == 0 ? provider.newExtendingAssertion() : provider.newAssertion();
      }
    });
  }
  threads.clear();

  const std::string& seen = delegate->seen;
  EXPECT_TRUE(seen.starts_with('<') && seen.ends_with('>'));
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

TEST_F(CountingAssertionTest, AnAssertionOutlivesItsProvider) {
  auto assertion = LTCountingAssertionProvider(delegate).newAssertion();
  assertion.reset();
  EXPECT_EQ(delegate->seen, "<>");
}

}  // namespace
}  // namespace lumetric::leaftools
