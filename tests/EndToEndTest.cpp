#include <numeric>
#include <set>
#include <thread>

#include "Support/ControllerFixture.h"
#include "Support/ThreadShortage.h"
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/Platform/Base/UserDefaults.h"

// The real controller, secure store and queue, and a collector on the loopback interface.
namespace lumetric::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using EndToEnd = ControllerFixture;

PrivateData storedPrivateData() {
  const auto fetched = std::make_shared<std::promise<PrivateData>>();
  LMPrivateDataSource().fetchPrivateData([=](const PrivateData& all) { fetched->set_value(all); });
  return fetched->get_future().get();
}

TEST_F(EndToEnd, EventsArriveInOrderAndInBatchesWithTheirSessionsContext) {
  launch();
  int next = 0;
  for (const char* experience : {"visit_1", "visit_2"}) {
    endSession();
    controller->appendUserExperience(experience);
    session = controller->newSessionAssertion();
    for (int count = 0; count < 120; ++count) {
      submitNumbered(*tracker(), next++);
    }
  }
  endSession();
  ASSERT_TRUE(server.waitForEvents(240, patience));

  auto events = delivered();
  ASSERT_THAT(events, testing::SizeIs(240));
  EXPECT_NE(events[0].sessionID, events[120].sessionID);
  for (std::size_t index = 0; index < events.size(); ++index) {
    DeliveredEvent& event = events[index];
    ASSERT_EQ(event.data["number"]["value"], index);
    ASSERT_EQ(event.sessionID, events[index / 120 * 120].sessionID);
    ASSERT_EQ(event.data["eventData"]["sessionID"], event.sessionID);
    ASSERT_EQ(event.context["userData"]["userID"], host->userID().value());
    ASSERT_EQ(event.context["userData"]["userExperience"][0], index < 120 ? "visit_1" : "visit_2");
  }
  for (const std::string& body : server.batches()) {
    JSON batch = JSON::parse(body);
    EXPECT_LE(batch["events"].size(), 50);
    EXPECT_EQ(batch["client"],
              JSON({{"bundleID", "org.example.host"}, {"endpoint", "readery-bag"}}));
  }
}

TEST_F(EndToEnd, NothingIsSentBeforeConsent) {
  privacy->needed = true;
  launch();
  NotificationCenter::default_().post(LMPrivacyAcknowledgementChanged);
  startSession();
  submitNumbered(*tracker(), 1);
  endSession();
  ASSERT_TRUE(log->waitFor("Session flushed"));
  EXPECT_THAT(server.requests(), IsEmpty());

  privacy->needed = false;
  NotificationCenter::default_().post("LMPrivacyAcknowledgementChanged");
  EXPECT_TRUE(server.waitForEvents(1, patience));
}

TEST_F(EndToEnd, EventsStillArriveAfterAStartUnderAnotherGroup) {
  launch();
  startSession();
  for (const bool enableUploads : {true, false}) {
    submitNumbered(*tracker(), 0);
    AppManager::shared().startAppSession(enableUploads ? "group.b" : "group.c", enableUploads);
  }
  endSession();
  controller->start();
  submitNumbered(*tracker(), 0);
  EXPECT_THAT(delivered(), testing::SizeIs(3));
}

TEST_F(EndToEnd, DeliveryGoesOnByItselfAfterAShortageOfThreads) {
  std::future<void> flushed;
  {
    const ThreadShortage shortage;
    AppManager::shared().startAppSession(group, /*enableUploads=*/true);
    controller->start();
    submitNumbered(*tracker(), 0);
    flushed = AppManager::shared().flush();
    EXPECT_THAT(log->lines("Could not start a thread"), testing::Not(IsEmpty()));
  }
  EXPECT_TRUE(becomesReady(flushed));
  EXPECT_TRUE(server.waitForEvents(1, patience));
}

TEST_F(EndToEnd, AnotherProcessNeverFindsAResetHalfDone) {
  launch();
  startSession();
  const std::jthread resets([this](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      resetPrivateData().wait();
    }
  });
  std::map<std::string, PrivateData> byUser;
  while (byUser.size() < 20) {
    const PrivateData read = storedPrivateData();
    ASSERT_EQ(byUser.emplace(read.at(kLMPrivateAnalyticsID), read).first->second, read);
  }
}

TEST_F(EndToEnd, NoIdentifierOrSeedShowsInTheLog) {
  UserDefaults::standard().set("RDTallykitEnableBatchDebugging", true);
  UserDefaults::standard().set(LMTallykitUseDebugProcessor, true);
  launch();
  std::vector<std::string> secrets;
  const auto useTheIdentifiers = [&] {
    startSession();
    for (const auto& [key, value] : storedPrivateData()) {
      secrets.push_back(value.substr(0, 13));
    }
    const std::string pseudonym = tracker()->contentUserID("b1").value();
    secrets.push_back(pseudonym.substr(0, 13));
    tracker()->pushRawDataEvent("ContentData", {{"contentUserID", pseudonym}});
    tracker()->submitRawEvent("Probe", {{"contentData", {{"type", "ContentData"}}}});
    endSession();
  };

  useTheIdentifiers();
  resetPrivateData().wait();
  NotificationCenter::distributed().post("SHCCloudSecureUserDataManagerChanged");
  useTheIdentifiers();
  ASSERT_THAT(namesOf(delivered()), ElementsAre("Probe", "ResetPrivateIDsEvent", "Probe"));
  ASSERT_TRUE(log->waitFor("Changed to", 3));

  EXPECT_THAT(log->lines("ResetIDBegin"),
              ElementsAre("info Lumetric.AnalyticsController: ResetIDBegin: currentAnalyticsID = "
                          "<private>, currentUserPrivateSeed = <private>"));
  EXPECT_THAT(std::set(secrets.begin(), secrets.end()), testing::SizeIs(8));
  for (const std::string& secret : secrets) {
    EXPECT_THAT(log->lines(secret), IsEmpty());
  }
}

TEST_F(EndToEnd, EveryEventArrivesWhileSessionsComeAndGoAndIdentifiersAreReset) {
  constexpr int threads = 8;
  constexpr int eventsPerThread = 150;
  Log::setLevel(LogLevel::default_);
  launch();
  {
    const auto untilStopped = [](auto step) {
      return std::jthread([step](const std::stop_token& stop) {
        do {
          step();
        } while (!stop.stop_requested());
      });
    };
    const std::jthread sessions = untilStopped([this] {
      const auto assertion = controller->newSessionAssertion();
      controller->appendUserExperience("busy_1");
      settle();
    });
    const std::jthread resets = untilStopped([this] { resetPrivateData().wait(); });

    std::vector<std::jthread> emitters;
    for (int thread = 0; thread < threads; ++thread) {
      emitters.emplace_back([this, thread] {
        for (int count = 0; count < eventsPerThread; ++count) {
          const auto assertion = count % 10 == 0 ? tracker()->newSessionAssertion() : nullptr;
          submitNumbered(*tracker(), thread * eventsPerThread + count);
          EventReporter::shared().emitAccountDidChangeEvent(
              *tracker(), {}, leaftools::LTAccountsDidChangeReason::signedIn);
          static_cast<void>(tracker()->contentPrivateID("b1"));
          settle();  // Or they would all be done within the first session.
        }
      });
    }
  }
  endSession();

  std::vector<int> numbers;
  int accountEvents = 0;
  for (DeliveredEvent& event : delivered()) {
    accountEvents += event.name == "AccountEvent" ? 1 : 0;
    if (event.name == "Numbered") {
      numbers.push_back(event.data["number"]["value"]);
      ASSERT_TRUE(numbers.back() % 10 != 0 || !event.sessionID.empty());
    }
    ASSERT_TRUE(event.sessionID.empty() || event.context.at("userData").at("userID") != "");
  }
  std::vector<int> expected(std::size_t{threads} * eventsPerThread);
  std::iota(expected.begin(), expected.end(), 0);
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, expected);
  EXPECT_EQ(accountEvents, threads * eventsPerThread);
  EXPECT_EQ(host->userID(), storedPrivateData().at(kLMPrivateAnalyticsID));
}

}  // namespace
}  // namespace lumetric::test
