/*
 * Drives `AppManager` through starts and flushes, and checks which upload address it uses, what
 * reaches the server and when a flush completes. `SlowBag` keeps each request for the address open
 * until a test answers it, which lets the tests choose the order of answers. `ListeningProcessor`
 * runs a test's code inside the processor callbacks, where waiting for a flush could block the
 * very queue that the flush needs. The last address is kept in the standard user defaults, so it
 * outlives a single manager.
 */
#include "Support/ControllerFixture.h"
#include "lumetric/Platform/Base/UserDefaults.h"
#include "lumetric/Platform/Services/Leaftools/LTBag.h"

namespace lumetric::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Numbers = std::vector<int>;

/// Logs "Bag: asked", and answers when it is told to.
struct SlowBag final : leaftools::LTBag {
  // The reply is stored before the log line is written, so a test that has waited for "Bag: asked"
  // finds it in `questions`.
  void tallykitURL(Reply<URL> completion) override {
    questions.withLock([&](auto& all) { all.push_back(std::move(completion)); });
    Log("Bag").info("asked");
  }

  // In the order of asking. Answered replies stay in the list, so its size is the number of
  // questions asked so far.
  Guarded<std::vector<Reply<URL>>> questions;
};

/// Calls `onCall` with the name of each of its callbacks.
struct ListeningProcessor final : tallykit::EventProcessorType {
  void process(const tallykit::ProcessEvent& /*event*/) override { onCall("process"); }
  void didStartSession(const tallykit::Session& /*session*/) override { onCall("didStartSession"); }
  void didEndSession(const tallykit::Session& /*session*/, Date /*endDate*/) override {
    onCall("didEndSession");
  }

  // Must be set before the first callback, since calling an empty std::function throws. It runs on
  // the calling thread and may block it.
  std::function<void(std::string_view call)> onCall;
};

/// The numbers of the "Numbered" events that the collector has accepted, in order.
Numbers numbersAt(const collector::Collector& server) {
  // The events must all carry a number, since `at` throws for one that has none. The tests that
  // call this submit only numbered events.
  Numbers numbers;
  for (const std::string& body : server.batches()) {
    const JSON batch = JSON::parse(body);
    for (const JSON& event : batch.at("events")) {
      numbers.push_back(event.at("data").at("number").at("value"));
    }
  }
  return numbers;
}

class AppManagerTest : public ControllerFixture {
 protected:
  // Takes away the bag that a test may have registered, so that it isn't asked by a later one.
  ~AppManagerTest() override { services::replace<leaftools::LTBag>(nullptr); }

  std::shared_ptr<SlowBag> useSlowBag() {
    auto bag = std::make_shared<SlowBag>();
    services::replace<leaftools::LTBag>(bag);
    return bag;
  }

  static std::optional<std::string> lastAddress() {
    return UserDefaults::standard().string("kLMlastAnalyticsURL");
  }
};

TEST_F(AppManagerTest, TheGroupsEnvironmentChoosesTheAddressAndTheName) {
  struct Case {
    const char* environment;
    std::string address;
    const char* name;
  };
  UserDefaults::standard().set("LMEnvironment", "qa");
  EXPECT_EQ(AppManager::shared().name(), "readery-qa");

  // The names are matched exactly: "Dev" isn't "dev", so it gets the test server's address and the
  // plain name. Only dev and qa have a name of their own.
  for (const Case& each :
       std::initializer_list<Case>{{"dev", kLMDevServerStringURL, "readery-dev"},
                                   {"qa", kLMQAServerStringURL, "readery-qa"},
                                   {"test", kLMTestServerStringURL, "readery-bag"},
                                   {"staging", kLMStagingServerStringURL, "readery-bag"},
                                   {"prod", kLMProdServerStringURL, "readery-bag"},
                                   {"Dev", server.url(), "readery-bag"}}) {
    // The standard defaults still say qa from above, so each case also shows that the group's
    // value wins once the session has started.
    UserDefaults::suite(group).set(kLMEnvironment, each.environment);
    const auto manager = AppManager::create();
    manager->startAppSession(group, /*enableUploads=*/false);
    // The address may be found only after `startAppSession` has returned, so it is read when a
    // flush has completed.
    ASSERT_TRUE(becomesReady(manager->flush()));
    EXPECT_EQ(manager->url().absoluteString(), each.address);
    EXPECT_EQ(manager->name(), each.name);
  }
  // The top-level domain `invalid` is reserved and never resolves, so falling back to production
  // in a test reaches no real host.
  EXPECT_THAT(kLMProdServerStringURL,
              testing::MatchesRegex("https://[a-z.]+\\.invalid/analyticseventsv2/async"));
}

TEST_F(AppManagerTest, WithoutAnAnswerTheLastAddressServesOrElseProduction) {
  const auto bag = useSlowBag();
  const auto manager = AppManager::create();
  // Clearing the log first makes the wait below see this flush's question and not an earlier one;
  // `back()` is then the reply that belongs to it.
  const auto flushWith = [&](const std::optional<URL>& url, std::error_code error) {
    log->clear();
    const auto flushed = manager->flush();
    ASSERT_TRUE(log->waitFor("Bag: asked"));
    bag->questions.get().back()(url, error);
    EXPECT_TRUE(becomesReady(flushed));
  };
  const auto failure = ElementsAre(
      "error Lumetric.AppManager: No URL found for Upload Session Processor: <private>");

  // An error outweighs a URL that comes with it: this address must not be used.
  flushWith(URL::parse("https://ignored.example/"), std::make_error_code(std::errc::timed_out));
  EXPECT_THAT(log->lines("error"), failure);
  flushWith(std::nullopt, {});
  EXPECT_THAT(log->lines("error"), failure);
  EXPECT_EQ(manager->url().absoluteString(), kLMProdServerStringURL);

  flushWith(URL::parse("https://bag.example/"), {});
  // This manager has asked nothing yet, so it can know the address only from what the other one
  // stored.
  EXPECT_EQ(AppManager::create()->url().absoluteString(), "https://bag.example/");
  EXPECT_TRUE(becomesReady(manager->flush()));
  // Two failed flushes and a successful one make three questions. The fourth flush adds none, as
  // the address is known by then.
  EXPECT_THAT(bag->questions.get(), SizeIs(3));
}

TEST_F(AppManagerTest, AnEarlierStartsSlowAnswerIsDropped) {
  const auto bag = useSlowBag();
  const auto manager = AppManager::create();
  for (const std::size_t start : {1, 2}) {
    manager->startAppSession("group." + std::to_string(start), /*enableUploads=*/false);
    // Waiting for the first question before the second start fixes the order: index 0 belongs to
    // group.1 and index 1 to group.2.
    ASSERT_TRUE(log->waitFor("Bag: asked", start));
  }
  bag->questions.get().at(1)(URL::parse("https://later.example/"), {});
  // Arrives last but belongs to the older start, so it may change neither the manager's address
  // nor the stored one.
  bag->questions.get().at(0)(URL::parse("https://earlier.example/"), {});

  EXPECT_EQ(manager->url().absoluteString(), "https://later.example/");
  EXPECT_EQ(lastAddress(), "https://later.example/");
  EXPECT_EQ(manager->sharedContainerIdentifier(), "group.2");
}

TEST_F(AppManagerTest, AStartSendsWhatIsQueuedAlsoWhenTheBagFails) {
  launch();
  submitNumbered(*tracker(), 1);
  AppManager::shared().appSessionDidTerminate();
  // Without a bag the lookup fails, so the next run has to send the queued event to the last known
  // address.
  services::replace<leaftools::LTBag>(nullptr);
  UserDefaults::standard().set("RDTallykitEnableBatchDebugging", true);

  // The next run, whose start is the only thing that flushes.
  static const auto nextRun = new std::shared_ptr(AppManager::create());
  (*nextRun)->startAppSession(group, /*enableUploads=*/true);
  EXPECT_TRUE(server.waitForEvents(1, patience));
  EXPECT_TRUE(log->waitFor("No URL found"));

  (*nextRun)->startAppSession(group, /*enableUploads=*/false);
  // Uploads are off in this start, yet there is still a config, and it reflects the debugging
  // default set above.
  const auto config = (*nextRun)->uploadBatchEventConfig();
  EXPECT_TRUE(config && config->debuggingEnabled);
}

/// The parameter is a callback that waits for a flush, and the events that are sent by then: of a
/// processor, on the access queue; of the host, on the work queue or on the releasing thread.
struct FlushInACallback : AppManagerTest,
                          testing::WithParamInterface<std::pair<std::string_view, Numbers>> {};

TEST_P(FlushInACallback, CompletesWithWhatCameBeforeAndTheQueueGoesOn) {
  const auto [callback, expected] = GetParam();
  std::optional<Numbers> sentByThen;
  std::atomic<bool> isFirst = true;
  const auto flushIn = [&](std::string_view call) {
    // The name is compared first, so that only a matching call uses up `isFirst`. Later matches,
    // such as "process" for the second event, don't flush again. If the flush times out,
    // `sentByThen` stays empty and the check below fails.
    if (call == callback && isFirst.exchange(false) && becomesReady(AppManager::shared().flush())) {
      sentByThen = numbersAt(server);
    }
  };
  const auto listener = std::make_shared<ListeningProcessor>();
  listener->onCall = flushIn;
  host->onCall = flushIn;
  host->processors.push_back(listener);

  launch();
  submitNumbered(*tracker(), 0);  // Outside a session, so that it needs no context.
  startSession();
  submitNumbered(*tracker(), 1);
  endSession();
  // Event 2 must come after all of the session's callbacks, or a flush in one of them might send
  // it too.
  ASSERT_TRUE(log->waitFor("Host: didEnd"));
  submitNumbered(*tracker(), 2);

  EXPECT_EQ(sentByThen, expected);
  // All three events arrive in the end, so the callback's wait has not stopped the queue.
  EXPECT_THAT(namesOf(delivered()), SizeIs(3));
}

// Event 0 is submitted before the session, so callbacks around its start expect {0}. Event 1 is
// submitted inside it, so those around its end expect {0, 1}.
INSTANTIATE_TEST_SUITE_P(,
                         FlushInACallback,
                         testing::Values(std::pair{"process", Numbers{0}},
                                         std::pair{"didStartSession", Numbers{0}},
                                         std::pair{"didEndSession", Numbers{0, 1}},
                                         std::pair{"willStart", Numbers{0}},
                                         std::pair{"didStart", Numbers{0}},
                                         std::pair{"willEnd", Numbers{0, 1}},
                                         std::pair{"didEnd", Numbers{0, 1}},
                                         std::pair{"setUserID", Numbers{0}}));

// The flush waits for the bag on another thread, and still takes no event behind the caller's.
TEST_F(AppManagerTest, AProcessorMayWaitForAFlushThatAwaitsTheAddress) {
  const auto bag = useSlowBag();
  std::optional<Numbers> sentByThen;
  const auto listener = std::make_shared<ListeningProcessor>();
  listener->onCall = [&](std::string_view call) {
    if (call == "process" && becomesReady(AppManager::shared().flush())) {
      sentByThen = numbersAt(server);
    }
  };
  host->processors.push_back(listener);
  AppManager::shared().startAppSession(group, /*enableUploads=*/true);
  controller->start();

  submitNumbered(*tracker(), 0);
  // The start asks once and the flush inside the callback asks again. Both questions must be there
  // before the loop answers them, or the second would stay open.
  ASSERT_TRUE(log->waitFor("Bag: asked", 2));
  for (const Reply<URL>& answer : bag->questions.get()) {
    answer(URL::parse(server.url()), {});
  }
  // The callback writes `sentByThen` on another thread, so its work has to be over before the
  // value is read.
  settle();
  EXPECT_EQ(sentByThen, Numbers{0});
}

}  // namespace
}  // namespace lumetric::test
