#include <cmath>
#include <thread>

#include "Support/ControllerFixture.h"
#include "Support/SessionOrder.h"

namespace lumetric::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using namespace std::chrono_literals;

class ControllerLifecycle : public ControllerFixture {
 protected:
  bool isInactive() { return controller->waitForSessionEnd(Seconds(0)); }
};

TEST_F(ControllerLifecycle, ASessionLastsWhileAnyAssertionIsHeld) {
  std::thread::id willEndThread;
  host->onCall = [&](std::string_view call) {
    if (call == "willEnd") {
      willEndThread = std::this_thread::get_id();
    }
  };
  launch();
  auto extension = tracker()->newSessionExtendingAssertion();
  EXPECT_TRUE(isInactive());

  session = tracker()->newSessionAssertion();
  EXPECT_THAT(log->lines("Start"),
              ElementsAre("info Lumetric.AnalyticsController: Session Start",
                          "info Host: willStart",
                          "info Host: didStart"));
  session.reset();
  EXPECT_FALSE(controller->waitForSessionEnd(Seconds(0.001)));
  EXPECT_TRUE(tracker()->sessionStartTime());

  log->clear();
  extension.reset();
  ASSERT_TRUE(log->waitFor("didEnd"));
  EXPECT_THAT(log->lines("End"),
              ElementsAre("info Lumetric.AnalyticsController: Session End",
                          "info Host: willEnd",
                          "info Host: didEnd"));
  EXPECT_EQ(willEndThread, std::this_thread::get_id());
  EXPECT_TRUE(isInactive());
  EXPECT_FALSE(controller->sessionStartTime());
  EXPECT_TRUE(log->waitFor("info Lumetric.AnalyticsController: Session flushed"));
}

TEST_F(ControllerLifecycle, AWaitWithoutARealLimitLastsUntilTheEndIsReported) {
  launch();
  startSession();
  std::vector<std::future<bool>> waits;
  for (const double timeout : {-1.0, std::nan(""), HUGE_VAL, 1e18}) {
    waits.push_back(std::async(std::launch::async, [this, timeout] {
      return controller->waitForSessionEnd(Seconds(timeout));
    }));
  }
  EXPECT_TRUE(log->waitFor("waitForSessionEnd timeout is: ", waits.size()));
  EXPECT_THAT(log->lines("timeout is: -1.0"), SizeIs(1));

  session.reset();
  for (auto& wait : waits) {
    EXPECT_TRUE(wait.get());
  }
  EXPECT_THAT(log->lines("waitForSessionEnd took: "), SizeIs(waits.size()));
}

TEST_F(ControllerLifecycle, ALateEndReportLeavesTheNewerSessionAlone) {
  launch();
  startSession();
  tallykit::AccessQueue::background().suspend();
  session.reset();
  session = controller->newSessionAssertion();
  tallykit::AccessQueue::background().resume();

  EXPECT_TRUE(log->waitFor("didEnd"));
  EXPECT_TRUE(log->waitFor("Session flushed"));
  EXPECT_FALSE(isInactive());
}

TEST_F(ControllerLifecycle, ASessionEndsAlsoWithoutASessionManager) {
  startSession();
  EXPECT_TRUE(controller->sessionStartTime());
  endSession();
  EXPECT_TRUE(log->waitFor("didEnd"));
}

TEST_F(ControllerLifecycle, TheDelegateMayWaitAndTakeAssertionsOnTheWorkQueue) {
  int ends = 0;
  std::promise<void> hostHasLetGo;
  host->onCall = [&](std::string_view call) {
    if (call == "didStart") {
      EXPECT_FALSE(controller->newSessionAssertion() == nullptr);
    } else if (call == "didEnd" && ++ends == 1) {
      hostHasLetGo.get_future().wait();
      controller->newSessionAssertion().reset();
      session = controller->newSessionAssertion();
    } else if (call == "didEnd") {
      EXPECT_FALSE(controller->waitForSessionEnd(Seconds(-1)));
    }
  };
  launch();
  controller->newSessionAssertion().reset();
  hostHasLetGo.set_value();

  // The second session has ended, and its end has not been taken for the third's.
  ASSERT_TRUE(log->waitFor("didEnd", 2));
  EXPECT_TRUE(controller->sessionStartTime());
  EXPECT_FALSE(isInactive());
}

/// The parameter is the callback during which an assertion is taken: on its own thread, and on
/// another that it waits for.
struct AssertionInACallback : ControllerFixture, testing::WithParamInterface<std::string> {};

TEST_P(AssertionInACallback, GivesItsEventsASessionAndAUser) {
  const auto report = [this] {
    const auto assertion = controller->newSessionAssertion();
    submitNumbered(*tracker(), 0);
  };
  std::atomic<bool> isFirst = true;
  host->onCall = [&](std::string_view call) {
    if (call == GetParam() && isFirst.exchange(false)) {
      report();
      // A thread that starts a session waits for the work queue, which must not wait for it.
      if (call != "didEnd") {
        std::jthread{report};
      }
    }
  };
  launch();
  report();
  ASSERT_TRUE(log->waitFor("didEnd"));
  endSession();

  auto events = delivered();
  EXPECT_THAT(events, SizeIs(GetParam() == "didEnd" ? 2 : 3));
  for (DeliveredEvent& event : events) {
    EXPECT_EQ(event.context["userData"]["userID"], host->userID().value());
  }
}

INSTANTIATE_TEST_SUITE_P(,
                         AssertionInACallback,
                         testing::Values("willStart", "didStart", "willEnd", "didEnd"));

// What the delegate reports while it hears of an end is the ending session's, even under an
// assertion of its own, on its thread or on one that it waits for. No session follows.
TEST_F(ControllerLifecycle, AReportDuringAnEndBelongsToTheEndingSession) {
  const auto report = [this](int number) {
    const auto assertion = controller->newSessionAssertion();
    submitNumbered(*tracker(), number);
  };
  host->onCall = [&](std::string_view call) {
    if (call == "willEnd") {
      report(1);
      std::jthread{report, 2};
    }
  };
  launch();
  report(0);
  ASSERT_TRUE(log->waitFor("didEnd"));
  endSession();

  const auto events = delivered();
  ASSERT_THAT(events, SizeIs(3));
  for (const DeliveredEvent& event : events) {
    EXPECT_EQ(event.sessionID, events.at(0).sessionID);
  }
  EXPECT_THAT(log->lines("Host: willStart"), SizeIs(1));
  EXPECT_THAT(log->lines("Host: willEnd"), SizeIs(1));
}

/// The parameter says whether the link is followed on another thread, which the end waits for.
struct LinkDuringAnEnd : ControllerFixture, testing::WithParamInterface<bool> {};

TEST_P(LinkDuringAnEnd, OpensTheNextSessionWithItsReferral) {
  const auto follow = [this] {
    controller->setReferral(URL::parse("https://books.example/1?ct=spring"), "mail");
  };
  host->onCall = [&](std::string_view call) {
    if (call != "willEnd") {
      return;
    }
    if (GetParam()) {
      std::jthread{follow};
    } else {
      follow();
    }
    submitNumbered(*tracker(), 1);
  };
  launch();
  startSession();
  submitNumbered(*tracker(), 0);
  session.reset();
  host->onCall = {};
  startSession();
  submitNumbered(*tracker(), 2);
  endSession();

  const auto events = delivered();
  ASSERT_THAT(events, SizeIs(3));
  EXPECT_EQ(events.at(1).sessionID, events.at(0).sessionID);
  EXPECT_NE(events.at(2).sessionID, events.at(0).sessionID);
  for (const DeliveredEvent& event : events) {
    const bool isTheLinks = event.sessionID == events.at(2).sessionID;
    EXPECT_EQ(event.ownSessionData.contains("referralData"), isTheLinks) << event.data;
    EXPECT_EQ(event.context["sessionData"]["startMethod"] == "externalLink", isTheLinks);
  }
}

INSTANTIATE_TEST_SUITE_P(, LinkDuringAnEnd, testing::Bool());

/// Hears of each end, and waits there for the controller to say that it has ended.
struct EndWaiter final : tallykit::EventProcessorType {
  void process(const tallykit::ProcessEvent& /*event*/) override {}
  void didEndSession(const tallykit::Session& /*session*/, Date /*endDate*/) override {
    answers.push_back(controller->waitForSessionEnd(Seconds(-1)));
  }

  std::shared_ptr<AnalyticsController> controller;
  std::vector<bool> answers;  // Only on the access queue.
};

// The end waits for the delegate to return, so a wait for it in the delegate answers at once.
TEST_F(ControllerLifecycle, AWaitInTheCallbackOfAnEndAnswersAtOnce) {
  std::vector<bool> answers;
  host->onCall = [&](std::string_view call) {
    if (call == "willEnd") {
      answers.push_back(controller->waitForSessionEnd(Seconds(-1)));
    }
  };
  launch();
  startSession();
  endSession();
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(ControllerLifecycle, AProcessorMayWaitForTheEndThatItHears) {
  const auto waiter = std::make_shared<EndWaiter>();
  waiter->controller = controller;
  host->processors.push_back(waiter);
  launch();
  startSession();
  endSession();
  settle();
  EXPECT_THAT(waiter->answers, ElementsAre(true));
  waiter->controller.reset();
}

TEST_F(ControllerLifecycle, AnAssertionTakenAsASessionEndsLeavesNoGap) {
  launch();
  auto first = controller->newSessionAssertion();
  host->onCall = [this, isFirst = true](std::string_view call) mutable {
    if (call == "willEnd" && std::exchange(isFirst, false)) {
      session = controller->newSessionAssertion();
    } else if (call == "willStart") {
      submitNumbered(*tracker(), 0);
    }
  };
  first.reset();
  endSession();
  EXPECT_NE(delivered().at(0).sessionID, "");
}

// A processor's session is told after the processor has let go; an assertion taken in its didStart
// joins it, as its end has not been told yet, and starts no session of its own.
TEST_F(ControllerLifecycle, AnAssertionInTheStartOfAProcessorsSessionJoinsIt) {
  std::promise<void> hasEnded;
  host->onCall = [&, ended = hasEnded.get_future().share()](std::string_view call) {
    if (call == "didStart") {
      ended.wait();
      controller->newSessionAssertion().reset();
    }
  };
  launch();
  tallykit::AccessQueue::background().sync([this] { controller->newSessionAssertion().reset(); });
  hasEnded.set_value();
  endSession();
  EXPECT_THAT(log->lines("didStart"), SizeIs(1));
}

// A processor cannot wait for the delegate, so it hears of its session later, but in order, and
// what it reports there belongs to that session.
TEST_F(ControllerLifecycle, ASessionOfTheAccessQueueIsToldInOrder) {
  SessionOrder order;
  host->onCall = [&](std::string_view call) {
    order.told(call, [&] {
      if (call == "didStart") {
        tracker()->submitAppSessionStartEvent();
      }
    });
  };
  launch();
  tallykit::AccessQueue::background().sync([this] { controller->newSessionAssertion().reset(); });
  ASSERT_TRUE(log->waitFor("didEnd"));

  EXPECT_EQ(order.faults(), "");
  const auto events = delivered();
  ASSERT_THAT(namesOf(events), ElementsAre("AppSessionStartEvent"));
  EXPECT_NE(events.at(0).sessionID, "");
}

// A thread that takes an assertion as the first session ends, and so opens the second, lets go of
// it on another thread while the second's start is being told. That end is told after the start.
TEST_F(ControllerLifecycle, AReleaseDuringAStartIsToldAfterIt) {
  SessionOrder order;
  std::atomic<int> starts = 0;
  std::atomic<int> ends = 0;
  std::shared_ptr<leaftools::LTAssertion> kept;
  std::jthread releaser;
  Guarded<std::optional<Date>> startTime;
  Guarded<std::optional<Date>> startTimeAtItsEnd;
  host->onCall = [&](std::string_view call) {
    order.told(call, [&] {
      if (call == "willEnd" && ++ends == 1) {
        kept = controller->newSessionAssertion();
      } else if (call == "willStart" && ++starts == 2) {
        releaser = std::jthread([&] { kept.reset(); });
        std::this_thread::sleep_for(300ms);  // The host takes its time.
      } else if (call == "didStart" && starts == 2) {
        tracker()->submitAppSessionStartEvent();
        startTime.set(controller->sessionStartTime());
      } else if (call == "willEnd" && ends == 2) {
        startTimeAtItsEnd.set(controller->sessionStartTime());
      }
    });
  };
  launch();
  startSession();
  session.reset();
  ASSERT_TRUE(log->waitFor("didEnd", 2));
  releaser.join();

  EXPECT_EQ(order.faults(), "");
  EXPECT_EQ(startTimeAtItsEnd.get(), startTime.get());
  const auto events = delivered();
  ASSERT_THAT(namesOf(events), ElementsAre("AppSessionStartEvent"));
  EXPECT_NE(events.at(0).sessionID, "");
}

// The thread whose assertion makes the count leave zero waits for room on a full access queue
// before it looks at the session. Meanwhile one of the library's threads takes an assertion, and so
// opens the session. The first thread still returns only once the delegate has heard of the start.
TEST_F(ControllerLifecycle, TheThreadThatMadeTheCountLeaveZeroWaitsForTheStart) {
  std::atomic<bool> hasStarted = false;
  host->onCall = [&](std::string_view call) {
    if (call == "willStart") {
      std::this_thread::sleep_for(300ms);  // The host takes its time.
    } else if (call == "didStart") {
      hasStarted = true;
    }
  };
  launch();
  tallykit::AccessQueue& access = tallykit::AccessQueue::background();
  SerialQueue library("library");
  access.suspend();
  library.sync([&] {
    for (std::size_t task = 0; task < tallykit::AccessQueue::capacity; ++task) {
      access.async([] {});
    }
  });

  std::atomic<bool> returnedAfterTheStart = false;
  std::jthread first([&] {
    session = controller->newSessionAssertion();
    returnedAfterTheStart = hasStarted.load();
  });
  std::this_thread::sleep_for(300ms);  // Its assertion is counted, and it waits for room.
  std::shared_ptr<leaftools::LTAssertion> other;
  library.sync([&] { other = controller->newSessionAssertion(); });
  access.resume();
  first.join();
  EXPECT_TRUE(returnedAfterTheStart);
}

// Once willEnd has returned, the end waits for room on a full access queue. An assertion that
// makes the count leave zero meanwhile, on a thread that need not wait for room, is the next
// session's, and that thread returns only once the delegate has heard of its start.
TEST_F(ControllerLifecycle, AFirstAssertionAfterWillEndWaitsForTheNextStart) {
  tallykit::AccessQueue& access = tallykit::AccessQueue::background();
  SerialQueue library("library");
  std::atomic<int> starts = 0;
  std::atomic<int> ends = 0;
  std::atomic<bool> nextHasStarted = false;
  host->onCall = [&](std::string_view call) {
    if (call == "willEnd" && ++ends == 1) {
      access.suspend();
      library.sync([&] {
        for (std::size_t task = 0; task < tallykit::AccessQueue::capacity; ++task) {
          access.async([] {});
        }
      });
    } else if (call == "didStart" && ++starts == 2) {
      nextHasStarted = true;
    }
  };
  launch();
  startSession();

  std::promise<void> mayTake;
  std::atomic<bool> returnedAfterTheStart = false;
  std::jthread taker([&, go = mayTake.get_future()] {
    const SerialQueue::Admission mayOverfill(access);
    go.wait();
    const auto assertion = controller->newSessionAssertion();
    returnedAfterTheStart = nextHasStarted.load();
  });
  std::jthread releaser([&] { session.reset(); });
  std::this_thread::sleep_for(300ms);  // willEnd has returned, and the end waits for room.
  mayTake.set_value();
  std::this_thread::sleep_for(300ms);  // The assertion has been counted.
  access.resume();
  taker.join();
  releaser.join();
  EXPECT_TRUE(returnedAfterTheStart);
}

// The reset is reported in the session that opens after it, wherever that is opened.
TEST_F(ControllerLifecycle, AResetBelongsToTheNextSessionThatOpens) {
  launch();
  startSession();
  endSession();
  resetPrivateData().wait();
  tallykit::AccessQueue::background().sync([this] {
    const auto assertion = controller->newSessionAssertion();
    submitNumbered(*tracker(), 0);
  });
  startSession();
  submitNumbered(*tracker(), 1);
  endSession();

  const auto events = delivered();
  ASSERT_THAT(namesOf(events), ElementsAre("ResetPrivateIDsEvent", "Numbered", "Numbered"));
  EXPECT_EQ(events.at(0).sessionID, events.at(1).sessionID);
}

/// The parameter is the callback that waits for a block given to `performAfterPrivateDataFetched`,
/// in a session whose user is known when it opens.
struct WaitForABlock : ControllerFixture, testing::WithParamInterface<std::string> {};

TEST_P(WaitForABlock, CompletesOnceTheUserIsKnown) {
  launch();
  startSession();
  endSession();
  std::vector<bool> ran;
  host->onCall = [&](std::string_view call) {
    if (call == GetParam()) {
      const auto block = std::make_shared<std::promise<void>>();
      controller->performAfterPrivateDataFetched([block] { block->set_value(); });
      ran.push_back(block->get_future().wait_for(patience) == std::future_status::ready);
    }
  };
  startSession();
  endSession();
  ASSERT_TRUE(log->waitFor("didEnd", 2));
  EXPECT_THAT(ran, ElementsAre(true));
}

INSTANTIATE_TEST_SUITE_P(,
                         WaitForABlock,
                         testing::Values("willStart", "didStart", "willEnd", "didEnd"));

TEST_F(ControllerLifecycle, TheDelegateMayReleaseTheControllerOnTheWorkQueue) {
  std::promise<void> hostHasLetGo;
  host->onCall = [&](std::string_view call) {
    if (call == "didEnd") {
      hostHasLetGo.get_future().wait();
      controller.reset();
    }
  };
  launch();
  const std::weak_ptr<AnalyticsController> weak = controller;
  auto assertion = controller->newSessionAssertion();

  // The tracker is let go only when the controller has no work left.
  const auto gone = std::make_shared<std::promise<void>>();
  const auto released = gone->get_future();
  controller->setApplicationTracker(
      {tracker().get(), [gone, kept = tracker()](LMTracker*) { gone->set_value(); }});
  assertion.reset();
  hostHasLetGo.set_value();

  EXPECT_TRUE(becomesReady(released));
  EXPECT_TRUE(weak.expired());
}

TEST_F(ControllerLifecycle, ADelegateThatThrowsStopsNothing) {
  host->onCall = [](std::string_view) { throw std::runtime_error("host"); };
  launch();
  EXPECT_NE(contextOfASession()["userData"]["userID"], "");
  EXPECT_THAT(processor->calls(), SizeIs(3));
}

TEST_F(ControllerLifecycle, ReleasingAControllerRunsTheBlocksThatItHeldBack) {
  const auto ran = std::make_shared<std::promise<void>>();
  controller->performAfterPrivateDataFetched([ran] { ran->set_value(); });
  controller.reset();
  EXPECT_TRUE(becomesReady(ran->get_future()));
}

/// The parameter says whether the assertion is released before the controller.
struct ReleasedController : ControllerFixture, testing::WithParamInterface<bool> {};

TEST_P(ReleasedController, StillEndsItsSessionAndDeliversIt) {
  launch();
  session = controller->newSessionAssertion();
  tracker()->submitAppSessionStartEvent();
  tracker()->timeAppSessionEndEvent();
  if (GetParam()) {
    session.reset();
  }
  controller.reset();

  ASSERT_TRUE(server.waitForEvents(2, patience));
  auto events = delivered();
  EXPECT_THAT(namesOf(events), ElementsAre("AppSessionStartEvent", "AppSessionEndEvent"));
  EXPECT_TRUE(events.at(0).context.contains("userData"));
}

INSTANTIATE_TEST_SUITE_P(, ReleasedController, testing::Bool());

}  // namespace
}  // namespace lumetric::test
