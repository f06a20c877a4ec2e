/*
 * Checks when a counting provider opens and closes a period, and how its delegate hears of it. The
 * delegate adds one character to a string for each transition, so a test can compare the whole
 * course of events at once. It also has a hook, duringNext, that runs test code in the middle of a
 * callback. One mutex guards both string and hook, since transitions may come from several
 * threads.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include "lumetric/Platform/Base/SerialQueue.h"
#include "lumetric/Platform/Services/Leaftools/LTCountingAssertionProvider.h"

namespace lumetric::leaftools {
namespace {

/// Writes "<" and ">" for the transitions, as they are told.
struct Transitions final : LTCountingAssertionProviderDelegate {
  void countingAssertProviderTransitionToNonZero() override { note('<'); }
  void countingAssertProviderTransitionToZero() override { note('>'); }

  // Takes the hook out under the lock but runs it with the lock released, because the hook may
  // cause a transition whose own note() needs the same mutex. The exchange leaves the hook empty,
  // so that nested call does not run it again. The character is added last, hence nested
  // transitions stand before the one they interrupted.
  void note(char transition) {
    std::function<void()> action;
    {
      const std::lock_guard lock(mutex);
      action = std::exchange(duringNext, {});
    }
    if (action) {
      action();
    }
    const std::lock_guard lock(mutex);
    seen += transition;
  }

  std::string seenSoFar() {
    const std::lock_guard lock(mutex);
    return seen;
  }

  std::mutex mutex;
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
  EXPECT_EQ(provider.period(), 0);

  auto first = provider.newAssertion();
  EXPECT_EQ(delegate->seen, "<");
  provider.newAssertion().reset();
  first.reset();
  EXPECT_EQ(delegate->seen, "<");
  // Both ordinary assertions are gone by now; the extending one alone holds period 1 open.
  EXPECT_EQ(provider.period(), 1);

  extending.reset();
  EXPECT_EQ(delegate->seen, "<>");
  EXPECT_EQ(provider.period(), 0);
}

// A transition is told before the call that made it returns, so a callback may wait for a thread
// that takes or drops an assertion.
TEST_F(CountingAssertionTest, ACallbackMayWaitForAThreadThatTakesAnAssertion) {
  SerialQueue queue("Host");
  auto held = provider.newAssertion();
  std::string seenByTheEnd;
  delegate->duringNext = [&] {
    queue.sync([&] { held = provider.newAssertion(); });
    seenByTheEnd = delegate->seenSoFar();
  };

  // Empties held before the drop starts, because the hook assigns a new assertion to held while
  // reset() is still running.
  std::exchange(held, nullptr).reset();
  EXPECT_EQ(seenByTheEnd, "<<");
  EXPECT_EQ(delegate->seen, "<<>");
  EXPECT_EQ(provider.period(), 2);

  delegate->duringNext = [&] { provider.newAssertion().reset(); };
  held.reset();
  // The hook opens and closes period 3 inside the callback that ends period 2, so "<>" comes
  // before the outer ">".
  EXPECT_EQ(delegate->seen, "<<><>>");
  EXPECT_EQ(provider.period(), 0);
}

// Threads' reports may cross, but each period is told once as it begins and once as it ends.
TEST_F(CountingAssertionTest, EveryPeriodIsToldOnceEachWayAcrossThreads) {
  std::vector<std::jthread> threads(4);
  for (std::jthread& thread : threads) {
    thread = std::jthread([this] {
      for (int round = 0; round < 2000; ++round) {
        const auto assertion =
            round % 3 == 0 ? provider.newExtendingAssertion() : provider.newAssertion();
      }
    });
  }
  // Destroying a jthread joins it, so after this line seen can be read without the lock.
  threads.clear();

  const std::string& seen = delegate->seen;
  const auto starts = std::count(seen.begin(), seen.end(), '<');
  EXPECT_GT(starts, 0);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), '>'), starts);
  EXPECT_EQ(provider.period(), 0);
  const auto next = provider.newAssertion();
  EXPECT_EQ(provider.period(), static_cast<LTCountingAssertionProvider::Period>(starts) + 1);
}

TEST_F(CountingAssertionTest, AnAssertionOutlivesItsProvider) {
  // The provider is a temporary and is destroyed at the end of this statement, before the
  // assertion is dropped.
  auto assertion = LTCountingAssertionProvider(delegate).newAssertion();
  assertion.reset();
  EXPECT_EQ(delegate->seen, "<>");
}

}  // namespace
}  // namespace lumetric::leaftools
